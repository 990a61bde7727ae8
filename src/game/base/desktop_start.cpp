/*
 * Keeps one start callback for each desktop tool in a shared service, which registration fills and
 * the start looks up.
 */
#include "game/base/desktop_start.h"

#include <map>

#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

struct DesktopStarts {
    std::map<DesktopTool, Callback<>> starts;
};

}  // namespace

void addDesktopStart(DesktopTool tool, Callback<> start) {
    // A second registration for the same tool replaces the first.
    service<DesktopStarts>().starts[tool] = std::move(start);
}

bool startDesktopTool(DesktopTool tool) {
    const auto& starts = service<DesktopStarts>().starts;
    const auto found = starts.find(tool);
    if (found == starts.end()) {
        log4sys.warn("this build has no {}; it starts as usual",
                     tool == DesktopTool::battleEditor ? "battle editor" : "battle player");
        return false;
    }
    // An empty callback is not checked for here.
    found->second();
    return true;
}

}  // namespace cloudstep
