/*
 * Sends the qiling requests and hands each reply to the model, the caller and the windows. A
 * challenge holds the battle guard from its request until the battle has been started or the
 * request has failed. The events fired on success let an open board fetch fresh data, as the
 * replies to a challenge or a claim don't update the stored data themselves.
 */
#include "game/roster/exclusive/qiling/qiling_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/windows/qiling_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void QilingCtrl::reqFirstGetData(Callback<> onKept) {
    request(M_QiLing::getData, [this, onKept](const M_QiLing::QilingData& data) {
        getModel().setQilingData(data);
        onKept();
    });
}

void QilingCtrl::reqGetData(Callback<M_QiLing::QilingData> onData) {
    request(M_QiLing::getData, [this, onData](const M_QiLing::QilingData& data) {
        onData(data);
        getModel().setQilingData(data);
    });
}

void QilingCtrl::reqChallengeQL(int challengeId, Callback<M_QiLing::ChallengeReply> onFought) {
    if (battleGuard().getIsInBatter()) return;
    battleGuard().seInBatter(true);
    const auto onReply = [this, onFought](const M_QiLing::ChallengeReply& reply) {
        onFought(reply);
        getModel().EVENT_CHALLENGED.fire();
        // The result is stored before the battle starts, because the settlement asks ResultModel
        // whether it was won.
        model<ResultModel>().setSaveData({.ret = reply.ret});
        ctrl<BattleCtrl>().startBattle(reply.report, GAME_TYPED::QILING);
        battleGuard().seInBatter(false);
    };
    request(M_QiLing::challengeQL, challengeId, onReply, [](ErrorCode code) {
        showErrorMsg(code);
        // A failed request must release the guard too, or the check at the top would turn away
        // each later challenge.
        battleGuard().seInBatter(false);
    });
}

void QilingCtrl::reqReward(int boxId) {
    request(M_QiLing::reqReward, boxId, [this, boxId] {
        getModel().EVENT_BOX_CLAIMED.fire();
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = config<QilingRewardRow>().at(boxId).reward});
    });
}

}  // namespace cloudstep
