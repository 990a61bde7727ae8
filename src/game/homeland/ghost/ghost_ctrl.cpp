/*
 * Feeds ghost-catching events and replies into the model and opens the windows that follow from
 * them. Start and open events update the model first, then share one step that may show the
 * countdown; over and monster events only update the model. A fight goes from request to reply to
 * battle under the battle guard's flag.
 */
#include "game/homeland/ghost/ghost_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void GhostCtrl::init() {
    addEvent(M_ZhuoGui::synStart, [this](std::int64_t endTime) {
        getModel().setOnStarData(endTime);
        setOpenGhost();
    });
    addEvent(M_ZhuoGui::synOpen, [this] {
        getModel().setOnOpenData();
        setOpenGhost();
    });
    addEvent(M_ZhuoGui::synOver, [this] { getModel().setOnOverData(); });
    addEvent(M_ZhuoGui::synMonsterInfo,
             [this](const M_Homeland::ZhuoGuiData& part) { getModel().setUpdateDataRefresh(part); });
}

void GhostCtrl::getGhostData() {
    request(M_ZhuoGui::getGhostData, [this](const M_ZhuoGui::GhostData& data) { getModel().setGhostData(data); });
}

void GhostCtrl::startBattle(const M_ZhuoGui::Fight& fight) {
    if (battleGuard().getIsInBatter()) return;
    // Raised before the request goes out, so a second call while the reply is pending returns at
    // the check above. The error handler lowers it; the success handler leaves it raised.
    battleGuard().seInBatter(true);
    const auto onFight = [this, fight](const M_ZhuoGui::FightResult& reply) {
        viewMgr().closePopView();
        getModel().setSaveData(toAmounts(*reply.rewards));
        M_ZhuoGui::FightResult result = reply;
        // Only the copy loses its rewards; setResultData below still gets the full reply.
        result.rewards.unset();
        model<ResultModel>().setSaveData({.ret = *reply.ret, .payload = result});
        ctrl<BattleCtrl>().setIsBattleStar(true);
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::GHOST);
        getModel().setResultData(reply, fight);
    };
    request(M_ZhuoGui::startBattle, fight, onFight, [](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

void GhostCtrl::active(int spectrumId) {
    request(M_ZhuoGui::active, spectrumId, [](const M_ZhuoGui::Activated& reply) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(*reply.goodsList)});
    });
}

void GhostCtrl::setOpenGhost() {
    GhostModel& ghosts = getModel();
    if (ghosts.isOpenGhost()) {
        viewMgr().showPermanentView(pop_ghost_countdown, {.data = {.endTime = ghosts.getGhostEndTim()}});
    }
    // Runs whether or not the countdown was shown.
    ghosts.noteMainShown();
}

}  // namespace cloudstep
