/*
 * Plugs ghost catching into the shared registries of the game: main-screen buttons, loading,
 * settlement and result panels, campaign hooks, homeland parts. Later questions go through the
 * stored lambdas, which look the model or controller up when called. Ghost news travels back to
 * the campaign by a forwarded event.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/campaign/campaign_hooks.h"
#include "game/homeland/ghost/ghost_ctrl.h"
#include "game/homeland/ghost/ghost_reddots.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/homeland/xuanjing/homeland_parts.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installGhost() {
    // One condition serves both `open` and `shown`, so Ghost1 stands during the preview only; its
    // twin Ghost2 sets neither.
    constexpr MainCondition running = [] { return model<GhostModel>().isGhostPreview(); };
    addMainButton({.key = "Ghost1",
                   .window = "sys_ghost_main",
                   .text = "捉鬼",
                   .rank = 170,
                   .open = running,
                   .shown = running,
                   .twin = "Ghost2"});
    addMainButton({.key = "Ghost2", .window = "sys_ghost_main", .text = "捉鬼", .strip = MainStrip::more, .rank = 130});
    registerCtrl<GhostCtrl>("ghost");
    installGhostRedDots();
    addLoad({.name = "ghost", .rank = 400}, [] { ctrl<GhostCtrl>().getGhostData(); });
    addSettlement(GAME_TYPED::GHOST, {});
    resultUnits().victory.add(GAME_TYPED::GHOST, unit_ghost_win);
    resultUnits().defeat.add(GAME_TYPED::GHOST, unit_ghost_failure);
    mainHooks().setOpenGhost = [] { ctrl<GhostCtrl>().setOpenGhost(); };
    // The model gives today's opening time at any hour; the check here holds it back outside the
    // preview.
    mainHooks().getGhostPreviewEndTime = [] {
        const GhostModel& ghosts = model<GhostModel>();
        return ghosts.isGhostPreview() ? ghosts.getGhostPreviewEndTime() : std::nullopt;
    };
    // Stated2 means active but not catchable yet.
    campaignHooks().isGhostAbroad = [] { return model<GhostModel>().getGhostState() == GhostConst::Stated::Stated2; };
    model<GhostModel>().EVENT_GHOST_UPDATA_CHAPTER.subscribe([] { campaignHooks().EVENT_GHOST_UPDATA_CHAPTER.fire(); });
    homelandParts().screen.push_back({"nodeGhost", std::string(unit_ghost_targest.name)});
    homelandParts().map.emplace_back(unit_xuanjing_ghosts.name);
}

}  // namespace cloudstep
