/*
 * Ties the qilings to loading and to the end of their battles. The data is fetched as a load step,
 * and after a won battle the rewards that the challenge popup saved are shown; closing them sends
 * QilingAwakened to the forge.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/qiling_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/roster/exclusive/qiling/qiling_ctrl.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void showWinnings() {
    // After a loss the saved rewards stay in the model unshown, and the next challenge overwrites
    // them.
    if (!model<ResultModel>().isWon()) return;
    viewMgr().showUI(pop_tips_goods_list, {.goodsList = model<QilingModel>().getSaveRewards(),
                                           .cb = [] { viewMgr().updateData(sys_exclusive_forge, QilingAwakened{}); }});
}

}  // namespace

void installQiling() {
    registerCtrl<QilingCtrl>("qiling");
    addLoad({.name = "qiling", .rank = 450}, [] { ctrl<QilingCtrl>().reqFirstGetData(); });

    // There is no result window.
    addSettlement(GAME_TYPED::QILING,
                  {.onPlaybackEnd = [] { ctrl<BattleCtrl>().closeCacheView(); }, .onRealEnd = [] { showWinnings(); }});
}

}  // namespace cloudstep
