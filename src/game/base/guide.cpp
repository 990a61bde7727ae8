/*
 * Holds a function that finds the guide rather than the guide itself; guide() calls it on each
 * ask, so setGuide() must run first.
 */
#include "game/base/guide.h"

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

struct GuideSlot {
    std::function<Guide&()> find;
};

}  // namespace

Guide& guide() {
    const auto& find = service<GuideSlot>().find;
    if (!find) throw Fault("the guide is not installed");
    return find();
}

void setGuide(std::function<Guide&()> find) {
    service<GuideSlot>().find = std::move(find);
}

}  // namespace cloudstep
