/*
 * Carries activity traffic between the server and the ActivityModel: init subscribes to pushes,
 * the request methods send, and most replies end in a setter of the model. Claims go through
 * reqOperate to onClaimed, which updates the model, runs the caller's callback and then picks a
 * reward popup. Resource recovery has its own claim and reads its data again after a success. The
 * seeking log is gathered over many replies, with _csbzLog marking the current run so that replies
 * to an earlier one are dropped.
 */
#include "game/activities/activity/activity_ctrl.h"

#include "game/base/goods/goods_info.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "pb/errors/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kActivityCtrlShare = 10012;
constexpr int kGroupBuyActivity = 20010;
constexpr int kRetreatDraws = 20034;
constexpr int kCardTurning = 20019;
constexpr int kWelfare = 10007;
constexpr int kActivityCtrlLevelGifts = 10004;
constexpr int kLogPages = 100;

// Shown by reqRecoverAward on gemNotEnough; where the model reports noRecharge, the dialog has a
// single button and no way to the recharge window.
void showRecoverShortage() {
    constexpr float textWidth = 400;
    if (model<ActivityModel>().listing.noRecharge()) {
        viewMgr().showUI(
            pop_one_btn,
            {.desc = "上仙，当前元宝不足", .title = "元宝不足", .btnStr = {"确定"}, .textWidth = textWidth});
        return;
    }
    viewMgr().showUI(pop_two_btn, {.desc = "上仙，当前元宝不足，是否进行充值",
                                   .title = "元宝不足",
                                   .btnStr = {"再想想", "去充值"},
                                   .cb2 = [] { viewMgr().showUI(sys_recharge, {.fromUI = "ziyuanzhaohui"}); },
                                   .textWidth = textWidth});
}

}  // namespace

void ActivityCtrl::init() {
    addEvent(M_Activity::synDailyData, [this](const ActivityState& pushed) { getModel().updateDailyData(pushed); });
    addEvent(M_Activity::synLimitTimeData, [this](const ActivityState& pushed) { getModel().updateLimitData(pushed); });
    addEvent(M_Activity::onBeginEnd,
             [this](const M_Activity::BeginEnd& pushed) { getModel().updateLimitState(pushed.flag, pushed.list); });
    addEvent(M_Activity::onUpdateConf,
             [this](const M_Activity::ConfList& pushed) { getModel().updateActsConf(pushed.list); });
    addEvent(M_Activity::synSubData, [this](const ActivityState& pushed) { onSubData(pushed); });
    addEvent(M_Activity::onDailyActHide,
             [this](std::int64_t actId) { getModel().clearActivity(static_cast<int>(actId)); });
    addEvent(M_ResourceRecover::onDataUpdate, [](const M_ResourceRecover::RecoverLists&) {});
}

int ActivityCtrl::getAllInfo() {
    reqActs();
    getConf();
    // Equals the number of requests sent above.
    return 2;
}

void ActivityCtrl::reqActs() {
    request(M_Activity::reqActs, [this](const M_Activity::Acts& reply) { getModel().updateActsData(reply); });
}

void ActivityCtrl::getConf() {
    request(M_Activity::getConf, [this](const M_Activity::ConfList& reply) { getModel().updateActsConf(reply.list); });
}

void ActivityCtrl::reqOperate(ActivityOperateRequest claim) {
    // A claim that carries no extra data sends none: an empty list would say something else.
    M_Activity::OperateRequest body{.actId = claim.actId};
    if (claim.subId) body.subId = *claim.subId;
    if (claim.extraData) body.extraData = *claim.extraData;
    // The body has to be filled before this, because the claim is moved from here. Both callbacks
    // share the one copy, which lives until they are gone.
    const auto shared = std::make_shared<ActivityOperateRequest>(std::move(claim));
    request(
        M_Activity::reqOperate, body,
        [this, shared](const M_Activity::OperateReply& reply) { onClaimed(*shared, reply); },
        [shared](ErrorCode code) {
            if (shared->errorCBK) shared->errorCBK();
            showErrorMsg(code);
        });
}

void ActivityCtrl::onClaimed(const ActivityOperateRequest& claim, const M_Activity::OperateReply& reply) {
    // A share claim with extra data only records its sub-id, 0 if it has none: claim.cbk is not
    // run and no popup follows.
    if (claim.actId == kActivityCtrlShare && claim.extraData)
        return getModel().setShareBackData(claim.subId.value_or(0));
    const bool isRetreat = claim.actId == kRetreatDraws && claim.isQingXiu;
    if (claim.actId == kGroupBuyActivity || isRetreat) getModel().setYoGaBuyData(reply.goodsList);
    // The model is told before cbk runs, so the callback comes after the update; it also runs for
    // claims that gave no goods.
    getModel().setReOperateCall({.request = claim, .data = reply});
    if (claim.cbk) claim.cbk();
    // A claim that gave nothing, such as a watched demo battle, shows nothing.
    if (!reply.goodsList.has() || reply.goodsList->empty()) return;
    // These show no popup from here; a 20034 claim without isQingXiu does go on to one.
    if (claim.actId == kCardTurning || isRetreat) return;
    GoodsAmounts shown = toAmounts(reply.goodsList);
    // Only the copy for the popup is changed; the model was given the reply as it came.
    if (claim.actId == kWelfare) {
        for (GoodsAmount& goods : shown) {
            if (isXinFaGood(goods.goodsId)) goods.amount = 0;
        }
    }
    if (shown.size() == 1) {
        viewMgr().showUI(pop_tips_goods, {.goodsId = shown[0].goodsId, .amount = shown[0].amount});
    } else {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = shown});
    }
}

void ActivityCtrl::onSubData(const ActivityState& pushed) {
    if (pushed.actId == kActivityCtrlLevelGifts && pushed.goodsList.has()) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(pushed.goodsList)});
    }
    // A welfare push with at least two extra values also asks for the buy count again; the push
    // itself still goes to the model below.
    if (pushed.actId == kWelfare && pushed.extraData.size() >= 2) getActBuyNum(kWelfare, "YBWL");
    getModel().updateActsSub(pushed);
}

// The kind picks which count is kept from the model: "YBWL" unsets totalBuyNum and "QMFL" unsets
// roleBuyNum, while any other kind drops the reply. The reply is taken by value because it is
// edited before it is passed on.
void ActivityCtrl::getActBuyNum(int actId, const std::string& kind) {
    request(M_Activity::getActBuyNum, actId, [this, kind](M_Activity::BuyNum reply) {
        if (kind == "YBWL") {
            reply.totalBuyNum.unset();
        } else if (kind == "QMFL") {
            reply.roleBuyNum.unset();
            if (!viewMgr().findShowPopUI(pop_quanmingfuli.name)) viewMgr().showUI(pop_quanmingfuli);
        } else {
            return;
        }
        getModel().setActBuyNum(reply);
    });
}

void ActivityCtrl::getSevenQuotaConf(int subId) {
    request(M_Activity::getAct20003BuyNum, {.actId = 20003, .subId = subId},
            [this, subId](const M_Activity::BuyNum& reply) { getModel().updateSevenQuota(reply, subId); });
}

void ActivityCtrl::getExtraData(int actId) {
    request(M_Activity::getExtraData, {.actId = actId},
            [this](const M_Activity::ExtraData& reply) { getModel().setExtraData(reply); });
}

void ActivityCtrl::getCSBZSeekingLog() {
    const auto log = std::make_shared<CsbzLog>();
    // Set before the first request, since each page's handler compares its own log with this one.
    // Handlers hold their log by shared_ptr, so the address of an older log cannot be reused while
    // a reply is pending.
    _csbzLog = log;
    fetchLogPage(log, 1, 1);
    fetchLogPage(log, 2, 1);
}

// Each list is read page after page, the next asked once the last has come; a list ends at its first empty or
// refused page, or after the last page, and the log is handed over when both lists have ended.
void ActivityCtrl::fetchLogPage(const std::shared_ptr<CsbzLog>& log, int type, int page) {
    const auto ended = [this, log, type] {
        (type == 1 ? log->allEnded : log->ownEnded) = true;
        // Whichever list ends second hands both over, and only if no newer run has begun.
        if (log->allEnded && log->ownEnded && _csbzLog == log) getModel().setCSBZLog(log->all, log->own);
    };
    const auto onPage = [this, log, type, page, ended](const M_Activity::LogPage& reply) {
        if (_csbzLog != log) return;
        if (reply.list.empty()) return ended();
        auto& into = type == 1 ? log->all : log->own;
        into.insert(into.end(), reply.list.begin(), reply.list.end());
        // The rows of page 100 are added before the stop; a list with two filled pages ends
        // earlier, at its empty third.
        if (page >= kLogPages) return ended();
        fetchLogPage(log, type, page + 1);
    };
    const auto onRefused = [this, log, ended](ErrorCode code) {
        if (_csbzLog != log) return;
        showErrorMsg(code);
        // A refusal counts as an end, so the rows read so far still reach the model.
        ended();
    };
    requestQuietly(M_Activity::getCSBZSeekingLog, {.page = page, .type = type}, onPage, onRefused);
}

void ActivityCtrl::getResourceRecoverData() {
    request(M_ResourceRecover::getData,
            [this](const M_ResourceRecover::RecoverLists& reply) { getModel().setResourceRecoverData(reply); });
}

void ActivityCtrl::reqRecoverAward(const RecoverClaim& claim) {
    // buyedTimes goes to the server, while rewardTimes only multiplies the goods shown afterwards.
    const M_ResourceRecover::RecoverRequest body{.rType = claim.rType, .index = claim.index, .times = claim.buyedTimes};
    const auto onRecovered = [this, claim] {
        getResourceRecoverData();
        if (const auto* text = std::get_if<std::string>(&claim.reward)) {
            if (!text->empty()) viewMgr().showTip(*text);
            return;
        }
        // A new list: the claim's own rows stay as the page and the table have them.
        const GoodsAmounts shown = timesGoods(std::get<GoodsAmounts>(claim.reward), claim.rewardTimes);
        if (!shown.empty()) viewMgr().showUI(pop_tips_goods_list, {.goodsList = shown});
    };
    request(M_ResourceRecover::reqRecoverAward, body, onRecovered, [](ErrorCode code) {
        if (code == GameError::gemNotEnough) return showRecoverShortage();
        showErrorMsg(code);
    });
}

void ActivityCtrl::jumpDailyActivity(int actId) {
    const SystemId system = systemOf("btnRiCang", "sys_daily_main");
    if (!ctrl<OpenCtrl>().isFuncOpen(system)) return;
    // Read before showUI, which may itself put the hub on top. A hub that was already there is
    // also sent the event, which names the activity to choose.
    const bool shown = viewMgr().topSystemName() == sys_daily_main.name;
    viewMgr().showUI(sys_daily_main, {.actId = actId});
    if (shown) getModel().EVENT_CHOOSE_ACTIVITY.fire(actId);
}

}  // namespace cloudstep
