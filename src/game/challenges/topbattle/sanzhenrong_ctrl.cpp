/*
 * Sends the mode's requests, feeds replies and pushes into SanzhenrongModel, then fires the
 * model's events or opens windows. A match runs in a fixed order: onMatchingSuc opens it in the
 * model, the onBattleOver push stores its result, and playReport takes one step after another
 * until takeStep answers with the final kind. The settlement hook set in init asks for the step
 * after the model's current one, so playback moves on from the model's own count.
 */
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"

#include "game/base/windows/friend_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kDailyReward = "dailyreward";
constexpr int kSanzhenrongCtrlRewardHour = 21;

}  // namespace

void SanzhenrongCtrl::init() {
    addEvent(M_ThreeLineup::onMatchingSuc, [this](const M_ThreeLineup::Match& match) { onMatchingSuc(match); });
    // setResult refuses a result that comes before a match is open or after one is already held;
    // its answer is dropped here, so such a push changes nothing.
    addEvent(M_ThreeLineup::onBattleOver,
             [this](const M_ThreeLineup::Result& result) { getModel().setResult(result); });
    addEvent(M_ThreeLineup::synData, [this](const M_ThreeLineup::Sync& push) { getModel().onSynData(push); });
    // Each battle's result window leads to the next battle; the guard stays up while one follows another.
    addSettlement(GAME_TYPED::SANZHENRONG, {.onRealEnd = guard([this] { playReport(getModel().currentStep() + 1); })});
}

void SanzhenrongCtrl::reqSZRData(std::optional<std::string> ttype) {
    M_ThreeLineup::DataRequest body;
    if (ttype) body.ttype = *ttype;
    // ttype is captured by value because the reply arrives after this method has returned. A reply
    // that takeData rejects as blank opens no window and fires no event.
    request(M_ThreeLineup::reqData, body, [this, ttype](const M_ThreeLineup::Data& reply) {
        if (!getModel().takeData(reply)) return;
        if (ttype == kDailyReward) {
            viewMgr().showUI(pop_stage_rewards_daily);
        } else {
            getModel().EVENT_DATA_LOADED.fire();
        }
    });
}

void SanzhenrongCtrl::reqSZREmbattleSelf() {
    request(M_ThreeLineup::reqEmbattle, [this](const M_ThreeLineup::Embattle& reply) {
        if (getModel().takeEmbattle(reply)) getModel().EVENT_EMBATTLE_CHANGED.fire();
    });
}

void SanzhenrongCtrl::reqSZRStartMatch() {
    request(M_ThreeLineup::startMatching);
}

void SanzhenrongCtrl::reqSZRCancelMatch() {
    request(
        M_ThreeLineup::cancelMatching,
        [this] {
            getModel().EVENT_MATCH_CANCELLED.fire();
            viewMgr().showTip("取消对决匹配");
        },
        [this](ErrorCode code) {
            showErrorMsg(code);
            getModel().EVENT_CANCEL_REFUSED.fire();
        });
}

void SanzhenrongCtrl::reqSZRLeave() {
    request(M_ThreeLineup::leave);
}

// The three change requests leave the model as it is and ask for the groups again on success, so
// the screen follows what the server holds and not a local guess.
void SanzhenrongCtrl::reqSZRChangeOrder(const M_ThreeLineup::Move& move) {
    request(M_ThreeLineup::changeOrder, move, [this] { reqSZREmbattleSelf(); });
}

void SanzhenrongCtrl::reqSZRChangeXinfa(const M_ThreeLineup::XinfaChange& change) {
    request(M_ThreeLineup::changeXinfa, change, [this] { reqSZREmbattleSelf(); });
}

void SanzhenrongCtrl::reqSZRSwapXinfa(const M_ThreeLineup::Move& move) {
    request(M_ThreeLineup::swapXinfa, move, [this] { reqSZREmbattleSelf(); });
}

// The reward passed in is only shown in the window; the request carries no amount. The claimed
// mark is not set here but reaches the model through takeData or onSynData.
void SanzhenrongCtrl::reqSZRDailyReward(GoodsAmount reward) {
    request(M_ThreeLineup::reqDailyReward, [this, reward] {
        viewMgr().showUI(pop_tips_goods, {.goodsId = reward.goodsId, .amount = reward.amount});
        getModel().EVENT_DAILY_CLAIMED.fire();
    });
}

void SanzhenrongCtrl::refreshAtNine() {
    // A timer set again replaces the pending one, so there is one whatever the clock did meanwhile.
    const std::int64_t nine = serverTime().getDayTime(kSanzhenrongCtrlRewardHour);
    const std::int64_t now = serverTime().getTime();
    // From 21:00:00 on nothing is set: a call at 20:59 leaves a timer of one minute, a call at
    // 21:00 leaves none.
    if (now >= nine) return;
    timerAt(nine, "nine", [this] { reqSZRData(); });
}

void SanzhenrongCtrl::showPlayerLineup(RoleId roleId) {
    request(M_Relation::reqPlayerLineupShow, roleId, [](const M_Relation::LineupShow& shown) {
        if (shown.gridList.has()) viewMgr().showUI(pop_friend_lineup, shown);
    });
}

void SanzhenrongCtrl::onMatchingSuc(const M_ThreeLineup::Match& match) {
    model<ResultModel>().saveOldRoleInfo();
    // Must come before the event, so that its listeners see the new opponent, and before the
    // result push, which setResult takes only while a match is open.
    getModel().setEnemy(match);
    getModel().EVENT_MATCH_FOUND.fire();
}

void SanzhenrongCtrl::playReport(int step) {
    using Kind = SzrStepPlan::Kind;
    BattleCtrl& battle = ctrl<BattleCtrl>();
    SanzhenrongModel& mode = getModel();
    // takeStep adds the step's points to the running score each time it is called, so a step asked
    // too early has to be turned away before that call. The one exception is step kSzrGroups with
    // a total of 0 or 2: it passes because takeStep answers it with the final result and no
    // battle.
    if (battle.getIsInBatter() && step <= kSzrGroups) {
        // Asked while a battle runs: the step waits for the settlement that is under way.
        const bool decided = mode.getSZRCurBattleScore().mine == 0 || mode.getSZRCurBattleScore().mine == 2;
        if (!(step == kSzrGroups && decided)) return;
    }
    const SzrStepPlan plan = mode.takeStep(step, model<RoleModel>().getRoleId());
    if (plan.kind == Kind::none) return;
    if (plan.kind == Kind::final) {
        viewMgr().showUI(pop_top_battle_result, mode.finishMatch());
        return;
    }
    // Stored before any window or battle starts, since a result window reads its data from
    // ResultModel when it is built.
    model<ResultModel>().setSaveData({.ret = plan.step.ret, .payload = plan.step});
    battle.setGameType(GAME_TYPED::SANZHENRONG);
    if (plan.kind != Kind::battle) {
        // Without a battle the result window shows at once and leads on as it closes.
        battle.seInBatter(true);
        // An empty group of the player's own shows the failure window; a group with members but no
        // report to play shows the win window.
        viewMgr().showUI(plan.kind == Kind::noMembers ? pop_fuben_failure : pop_fuben_win);
        return;
    }
    // The report can be dereferenced here because takeStep turns a step without one into noReport,
    // which has returned above.
    battle.startBattle(*plan.step.entry.report, GAME_TYPED::SANZHENRONG);
    battle.seInBatter(true);
}

}  // namespace cloudstep
