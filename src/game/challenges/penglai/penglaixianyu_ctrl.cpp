/*
 * Carries the realm's requests to the server and puts the replies into the model, whose events
 * then redraw screens and badges. Fights share one battle flag: it is tested and taken before the
 * request goes out, and given back on a refusal. Island and grid fights store the reply in the
 * result slot and start the battle here, while a palace fight hands its reply to the caller. The
 * settlements registered in init pass the end of a palace or grid battle back to the model.
 */
#include "game/challenges/penglai/penglaixianyu_ctrl.h"

#include "game/base/windows/friend_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "pb/relation.h"
#include "runtime/log.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void PenglaixianyuCtrl::init() {
    addEvent(M_QingLongGuan::synData,
             [this](const M_QingLongGuan::PalaceData& data) { getModel().onSynData_biYouGong(data); });
    addEvent(M_Ebi::synData, [this](const M_Ebi::ChapterData& data) { getModel().onSynInfoJAD(data); });
    // The island map fetches its chapter again when it shows after the result windows.
    addSettlement(GAME_TYPED::EBI, {});
    addSettlement(GAME_TYPED::PLXY_YCBYG, {.onRealEnd = guard([this] { getModel().updateBattleOver(); }),
                                           .playMusic =
                                               [] {
                                                   audio().playMultiMusic({{1006, 30, true}, {1007, 30, true}});
                                               },
                                           .skip = SkipSystems{.delayed = SystemId(1231), .instant = SystemId(1232)}});
    // The grid replays the fight once the battle is down and its screen is back.
    addSettlement(GAME_TYPED::PLXY_BGJGD, {.onRealEnd = guard([this] { getModel().updateUIBGJDG(); })});
}

void PenglaixianyuCtrl::getCurrGateDataJAD() {
    request(M_Ebi::getChapterData, [this](const M_Ebi::ChapterData& data) {
        // An empty reply stops here, as the map event below would otherwise fire with a record
        // that the model has passed over.
        if (PenglaixianyuModel::isEmpty(data)) return;
        getModel().setDataCurrGateJAD(data);
        // Comes after the store, because listeners such as the badge rule read the chapter from
        // the model and not from the event. The island's push goes through the model alone and
        // does not fire this event.
        getModel().EVENT_UPDATE_JINAODAO.fire(data);
    });
}

void PenglaixianyuCtrl::challengeJinAoDao(const M_Ebi::Place& place) {
    BattleCtrl& battle = ctrl<BattleCtrl>();
    if (battle.getIsInBatter()) return;
    // Taken before the request, so that a second tap while the reply is on its way is turned down
    // by the test above.
    battle.seInBatter(true);
    model<ResultModel>().saveOldRoleInfo();
    // The point's id is copied into the handler, since the reference to the place may be gone when
    // the reply comes.
    const auto play = [this, pointId = place.pointId.orElse(0)](const M_Ebi::Challenge& reply) {
        if (reply.evaluateRewards.has()) getModel().setTongGuanReward(reply);
        BattleCtrl& battle = ctrl<BattleCtrl>();
        if (!reply.report.has()) {
            // Nothing will end this battle, so nothing else would let the next one start.
            logw("penglai: an island fight without a report");
            battle.seInBatter(false);
            return;
        }
        // The reply is put in the slot before the battle starts, so that it is there for whatever
        // the battle's end reads.
        model<ResultModel>().setSaveData({.ret = reply.ret.orElse(0), .payload = reply});
        battle.startBattle(*reply.report, GAME_TYPED::EBI);
        // Reached only once the battle has been started: after a refusal or a reply without a
        // report the popup stays, and the challenge id remains the former one.
        getModel().EVENT_CLOSE_POP_JAD.fire();
        getModel().setCurChallengeId(static_cast<int>(pointId));
    };
    request(M_Ebi::chanenge, place, play, [](ErrorCode code) {
        ctrl<BattleCtrl>().seInBatter(false);
        showErrorMsg(code);
    });
}

// No handler takes the reply. The model's chapter changes only through the island's push or the
// next chapter fetch.
void PenglaixianyuCtrl::getRewardJinAoDao(const M_Ebi::Place& place) {
    request(M_Ebi::getReward, place);
}

// Takes no battle flag, as no battle is played on this side. The clearance is stored before the
// chapter is fetched, so it is already there when the map redraws from the fetched data.
void PenglaixianyuCtrl::challengeContinuousJinAoDao(const M_Ebi::Continuous& series) {
    request(M_Ebi::continuousChallenge, series, [this](const M_Ebi::Challenge& reply) {
        if (reply.evaluateLevel.has()) getModel().setTongGuanReward(reply);
        getCurrGateDataJAD();
    });
}

void PenglaixianyuCtrl::reqGetLineupData(const M_Ebi::Place& place, Callback<M_Ebi::Lineup> then) {
    request(M_Ebi::getLineupData, place, [then](const M_Ebi::Lineup& lineup) { then(lineup); });
}

// Stores the grid without an event, unlike the palace and island data, so a caller gets no signal
// from the model when it arrives.
void PenglaixianyuCtrl::seqData_baigudong() {
    request(M_BaiGuDong::getData, [this](const M_BaiGuDong::GridData& data) { getModel().setData_baigudong(data); });
}

void PenglaixianyuCtrl::refresh_baigudong(Callback<M_BaiGuDong::GridData> then) {
    request(M_BaiGuDong::refresh, [then](const M_BaiGuDong::GridData& data) { then(data); });
}

void PenglaixianyuCtrl::getRoleInfo_baigudong(const M_BaiGuDong::Position& position,
                                              Callback<M_BaiGuDong::RoleInfo> then) {
    request(M_BaiGuDong::getRoleInfo, position, [then](const M_BaiGuDong::RoleInfo& info) { then(info); });
}

void PenglaixianyuCtrl::challenge_baigudong(const M_BaiGuDong::Fight& fight) {
    BattleCtrl& battle = ctrl<BattleCtrl>();
    if (battle.getIsInBatter()) return;
    battle.seInBatter(true);
    model<ResultModel>().saveOldRoleInfo();
    // The caller must have filled in the fight's lineup. It is copied here because the model takes
    // it only after the battle has started; a refused fight leaves the former lineup in place.
    const auto play = [this,
                       lineup = std::vector<M_BaiGuDong::Member>(*fight.lineup)](const M_BaiGuDong::Challenge& reply) {
        BattleCtrl& battle = ctrl<BattleCtrl>();
        if (!reply.report.has()) {
            // Nothing will end this battle, so nothing else would let the next one start.
            logw("penglai: a grid fight without a report");
            battle.seInBatter(false);
            return;
        }
        model<ResultModel>().setSaveData({.ret = reply.ret.orElse(0), .payload = reply});
        battle.startBattle(*reply.report, GAME_TYPED::PLXY_BGJGD);
        getModel().setEnemy_baigudong(lineup);
    };
    request(M_BaiGuDong::challenge, fight, play, [](ErrorCode code) {
        ctrl<BattleCtrl>().seInBatter(false);
        showErrorMsg(code);
    });
}

void PenglaixianyuCtrl::seqData_biYouGong() {
    request(M_QingLongGuan::getData,
            [this](const M_QingLongGuan::PalaceData& data) { getModel().setData_biYouGong(data); });
}

void PenglaixianyuCtrl::seqRewardInfo_biYouGong(Callback<> then) {
    request(M_QingLongGuan::getRewardInfo, [this, then](const M_QingLongGuan::RewardInfo& info) {
        // The model passes over info without data, yet `then` still runs, and in that case it
        // finds the earlier info.
        getModel().setRewardInfo_biYouGong(info);
        if (then) then();
    });
}

// True means that the request was sent, not that the server accepted it. The battle flag is still
// taken when `then` runs, so a caller that starts no battle from the reply has to give it back
// itself.
bool PenglaixianyuCtrl::challenge_biYouGong(Callback<M_QingLongGuan::Challenge, M_QingLongGuan::PalaceData> then,
                                            M_QingLongGuan::PalaceData last, Callback<> onRefused) {
    BattleCtrl& battle = ctrl<BattleCtrl>();
    if (battle.getIsInBatter()) return false;
    battle.seInBatter(true);
    model<ResultModel>().saveOldRoleInfo();
    request(
        M_QingLongGuan::challenge,
        [then, last = std::move(last)](const M_QingLongGuan::Challenge& reply) { then(reply, last); },
        [onRefused](ErrorCode code) {
            // The flag is given back before onRefused runs, so that the callback may send a new
            // fight.
            ctrl<BattleCtrl>().seInBatter(false);
            if (onRefused) onRefused();
            showErrorMsg(code);
        });
    return true;
}

void PenglaixianyuCtrl::getPlayerDiscInfo_biYouGong(Callback<M_QingLongGuan::PlayerDiscInfo> then) {
    request(M_QingLongGuan::getPlayerDiscInfo, [then](const M_QingLongGuan::PlayerDiscInfo& info) { then(info); });
}

void PenglaixianyuCtrl::seqReward_biYouGong(const M_QingLongGuan::Claim& claim, Callback<> then) {
    request(M_QingLongGuan::reqReward, claim, [this, then](const M_QingLongGuan::Claimed& claimed) {
        // `then` is handed on to the fetch and waits for its reply; the goods window below does
        // not wait for it.
        seqRewardInfo_biYouGong(then);
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = claimed.goodsList, .isMergeSameGoods = true});
    });
}

void PenglaixianyuCtrl::showPlayerLineup(RoleId roleId) {
    request(M_Relation::reqPlayerLineupShow, roleId, [](const M_Relation::LineupShow& shown) {
        // A player without a stored lineup opens no window.
        if (shown.gridList.has()) viewMgr().showUI(pop_friend_lineup, shown);
    });
}

}  // namespace cloudstep
