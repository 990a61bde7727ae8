#include "tour/tour.h"

#include <set>

#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "tour/battle_faults.h"
#include "ui/drive/screen_text.h"

namespace cloudstep {

Tour::Tour(const DeviceProfile& device, std::string pictureFolder, double pictureScale)
    : Game({.device = device}), _pictureFolder(std::move(pictureFolder)), _pictureScale(pictureScale) {}

void Tour::stop(std::string_view window, std::string_view variant, double seconds) {
    waitFor(window);
    wait(seconds);
    const std::string name = variant.empty() ? std::string(window) : fmt::format("{}.{}", window, variant);
    inspect(dynamic_cast<const ViewBase&>(waitFor(window, 0)), name);
}

void Tour::inspect(const ViewBase& view, const std::string& name) {
    std::vector<const Node*> together{&view};
    for (const ViewBase* other : viewMgr().shownWindows()) {
        note(*other);
        if (view.row()->wtype == VC::SYSTEM && other->row()->wtype == VC::NEED) together.push_back(other);
    }
    for (const std::string& fault : layoutFaults(together)) reportFault(fmt::format("{}: {}", name, fault));
    for (const std::string& fault : battleFaults()) reportFault(fmt::format("{}: {}", name, fault));

    writePng(picture(_pictureScale), fmt::format("{}/{}.png", _pictureFolder, name));
    pictures.push_back(name);
}

void Tour::leave(std::string_view window) {
    if (const ViewBase* view = viewMgr().findShowPopUI(window)) viewMgr().closeUI(view->getUiName());
    step();
}

void Tour::watchBattleUntil(std::string_view target, double seconds) {
    if (!watchBattleFor([&] { return isShown(target); }, seconds)) waitFor(target, 0);
}

void Tour::watchBattle(double seconds) {
    watchBattleFor([] { return false; }, seconds);
}

bool Tour::watchBattleFor(const std::function<bool()>& until, double seconds) {
    std::set<std::string> reported;
    const auto clockSeconds = [] { return service<Clock>().nowMs() / 1000.0; };
    const double start = clockSeconds();
    return waitUntil(
        [&] {
            std::string shot;
            for (const std::string& fault : battleFaults()) {
                if (!reported.insert(fault).second) continue;
                if (shot.empty()) {
                    shot = fmt::format("battle_fault.{}", ++_faultPictures);
                    writePng(picture(_pictureScale), fmt::format("{}/{}.png", _pictureFolder, shot));
                }
                reportFault(fmt::format("battle at {:.1f} s: {} ({}.png)", clockSeconds() - start, fault, shot));
            }
            return until();
        },
        seconds);
}

void Tour::note(const Node& node) {
    if (!node.isVisible()) return;
    if (const auto* view = dynamic_cast<const ViewBase*>(&node)) seen.emplace_back(view->getConfName());
    for (const auto& child : node.ownedNodes()) note(*child);
}

Route::Route(const char* name, void (*walk)(Tour&)) : name(name), walk(walk) {
    all().push_back(this);
}

std::vector<const Route*>& Route::all() {
    static std::vector<const Route*> routes;
    return routes;
}

}  // namespace cloudstep
