/*
 * Passes the server's spirits on to EvilModel and takes a fight from its request to its aftermath.
 * startBattle stores the prize, the level and the result before the battle plays; when it has
 * really ended, afterBattle reads them back to clear the beaten spirit and show the prize.
 */
#include "game/campaign/evil/evil_ctrl.h"

#include "game/base/windows/evil_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/campaign/fuben/fuben_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void EvilCtrl::init() {
    addEvent(M_Devil::onDevilAdd, [this](const M_Devil::DevilData& push) { getModel().setOnData(push); });
    addSettlement(GAME_TYPED::EVIL, {.onRealEnd = guard([this] { afterBattle(); })});
}

void EvilCtrl::getDevilData() {
    request(M_Devil::getDevilData, [this](const M_Devil::DevilData& reply) { getModel().setDevilData(reply); });
}

void EvilCtrl::startBattle(LevelId levelId) {
    if (battleGuard().getIsInBatter()) return;
    // Set before the request goes out, so a second press while the reply is awaited stops at the
    // test above.
    battleGuard().seInBatter(true);
    const auto play = [this, levelId](const M_Devil::BattleReply& reply) {
        viewMgr().closePopView();
        // Has to come before the battle starts, since the battle's banner finds its spirit by the
        // saved level.
        getModel().setSaveReward(toAmounts(reply.rewards), levelId);
        model<ResultModel>().setSaveData({.ret = reply.ret, .enemyHPRatio = reply.enemyHPRatio});
        ctrl<BattleCtrl>().setIsBattleStar(true);
        ctrl<BattleCtrl>().startBattle(reply.report, GAME_TYPED::EVIL);
    };
    request(M_Devil::startBattle, levelId, play, [](ErrorCode code) { refuseBattle(code); });
}

void EvilCtrl::afterBattle() {
    // After a defeat the spirit stays listed and can be fought again.
    if (!model<ResultModel>().isWon()) return;
    // This removes the spirit but not the saved prize, which is still needed below.
    getModel().setClearData();
    model<FubenModel>().setClearHand();
    if (!getModel().getSaveReward().empty()) viewMgr().showUI(pop_evil_repuplse);
}

}  // namespace cloudstep
