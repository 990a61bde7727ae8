/*
 * Hooks travel into the game: it registers the controller, requests the travel info on load, gives
 * guard fights their settlement and victory part, and adds the assistant's plays.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/challenges/xiuxing/xiuxing_aide.h"
#include "game/challenges/xiuxing/xiuxing_ctrl.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"

namespace cloudstep {

void installXiuXing() {
    registerCtrl<XiuXingCtrl>("xiuxing");
    addLoad({.name = "xiuxing", .rank = 270}, [] { ctrl<XiuXingCtrl>().getTravelInfo(); });
    addSettlement(GAME_TYPED::XIUXING, {});
    resultUnits().victory.add(GAME_TYPED::XIUXING, unit_xiuxing_win);
    addXiuXingAidePlays();
}

}  // namespace cloudstep
