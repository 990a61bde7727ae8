/*
 * Ties the kill-star boss into the rest of the game at installation: buttons, loading, settlement,
 * the victory window, the homeland screen and the map. The other parts get callbacks that ask
 * KillstarModel at the time of the call, so nothing about the boss is fixed here.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/campaign/campaign_hooks.h"
#include "game/homeland/killstar/killstar_ctrl.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/homeland/xuanjing/homeland_parts.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installKillstar() {
    // One condition serves the first button both as open and as shown, so the two cannot disagree.
    constexpr MainCondition running = [] { return model<KillstarModel>().isShowKillstarIcon().has_value(); };
    addMainButton({.key = "Killstar1",
                   .window = "sys_killstar_main",
                   .text = "煞星",
                   .rank = 160,
                   .open = running,
                   .shown = running,
                   .twin = "Killstar2"});
    addMainButton(
        {.key = "Killstar2", .window = "sys_killstar_main", .text = "煞星", .strip = MainStrip::more, .rank = 120});
    registerCtrl<KillstarCtrl>("killstar");
    addLoad({.name = "killstar", .rank = 390}, [] { ctrl<KillstarCtrl>().reqGetData(); });
    addSettlement(GAME_TYPED::KILLSTAR, {});
    resultUnits().victory.add(GAME_TYPED::KILLSTAR, unit_killstar_win);
    mainHooks().prevueCountTime = [] {
        // The index is asked for anew at each call; when no icon is due, there is no countdown
        // either.
        const std::optional<int> index = model<KillstarModel>().isShowKillstarIcon();
        return index ? KillstarModel::prevueCountTime(*index) : std::nullopt;
    };
    campaignHooks().isKillStarAbroad = [] {
        const KillstarModel& boss = model<KillstarModel>();
        // Both must hold: a boss that has not yet escaped, and the present moment inside the night
        // window.
        return boss.isBeganKillStar() && boss.isCurrencyKillstar();
    };
    homelandParts().screen.push_back({"nodeKillstar", std::string(unit_xuanjing_killstar.name)});
    homelandParts().map.emplace_back(unit_xuanjing_boss.name);
}

}  // namespace cloudstep
