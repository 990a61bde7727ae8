/*
 * Sets the countdown's badge and the four spectrum page badges from current model data. One
 * function recomputes all five whenever goods, ghost state or counters change, so no trigger needs
 * to know which badge it affects. Pages already looked at are remembered in a shared service that
 * recomputing reads and opening a page writes.
 */
#include "game/homeland/ghost/ghost_reddots.h"

#include <array>

#include <fmt/format.h>

#include "game/homeland/ghost/ghost_model.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kGhostReddotsTabs = 4;

// Slot 0 belongs to tab 1. Nothing here sets an entry back to false.
struct SeenPages {
    std::array<bool, kGhostReddotsTabs> seen{};
};

void ghostRd() {
    RedDotModel& dots = redDots();
    const GhostModel& ghosts = model<GhostModel>();
    const bool catching =
        ghosts.isOpenGhost() && model<NumberModel>().getCurCountByType(GhostModel::getGhostNumberId()) > 0;
    dots.setRedDot(dots.idOf(pop_ghost_countdown.name, "btn"), catching);
    const SeenPages& pages = service<SeenPages>();
    for (int tab = 1; tab <= kGhostReddotsTabs; ++tab) {
        // Tabs count from 1, while the quality table and `seen` count from 0.
        const int quality = GhostConst::kTabQualities[static_cast<size_t>(tab - 1)];
        const bool complete = ghosts.getTitleGoodNum(quality) > 0 && !pages.seen[static_cast<size_t>(tab - 1)];
        dots.setRedDot(dots.idOf(sys_ghost_spectrum.name, fmt::format("pnlBtn{}", tab)), complete);
    }
    dots.sendUpEvent();
}

}  // namespace

void cleanGhostRd(int tab) {
    if (tab < 1 || tab > kGhostReddotsTabs) return;
    // Recorded before the badge is cleared; without it the next ghostRd would light a complete
    // page again.
    service<SeenPages>().seen[static_cast<size_t>(tab - 1)] = true;
    RedDotModel& dots = redDots();
    dots.setRedDot(dots.idOf(sys_ghost_spectrum.name, fmt::format("pnlBtn{}", tab)), false);
    dots.sendUpEvent();
}

void installGhostRedDots() {
    RedDotRules& rules = redDotRules();
    rules.goods.add({GoodsType::GHOST}, {.name = "ghostRd", .rank = 70}, [] { ghostRd(); });
    rules.startUp.add({.name = "ghostRd", .rank = 330}, [] { ghostRd(); });
    rules.watch([] {
        model<GhostModel>().EVENT_GHOST_UPDATA.subscribe([] { ghostRd(); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo&) { ghostRd(); });
    });
}

}  // namespace cloudstep
