/*
 * Sends travel's requests and passes the replies to the model, which stores them and tells the
 * windows by its events. When records arrive, the model hands back the chapters that have
 * returned, and a log is requested for each of them. A guard fight holds the battle flag from
 * before its request until the battle takes over or the request fails. Claims and the saved plan
 * lead on to windows, tips and the one-key assistant.
 */
#include "game/challenges/xiuxing/xiuxing_ctrl.h"

#include "game/aide/plays/aide_plays.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/challenges/xiuxing/xiuxing_aide.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/stores/open/open_model.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr SystemId kTravel{1114};

// A claim that brought nothing opens no window.
void showGoodsXiuxingCtrl(const M_Travel::Claimed& claimed) {
    if (claimed.goodsList->empty()) return;
    viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(*claimed.goodsList)});
}

}  // namespace

void XiuXingCtrl::init() {
    addEvent(M_Travel::synData, [this](const M_Travel::Info& push) {
        // A push without travel data is ignored; otherwise its records are merged into those held,
        // and logs are fetched for the chapters it reports as returned.
        if (push.travelData.has()) fetchLogs(getModel().setSynData(push));
    });
    // Travel may open during play, after the first load, so its info is requested at that moment
    // too.
    model<OpenModel>().EVENT_OPEN_LEVEL_REACHED.subscribe(guard([this](SystemId system) {
        if (system == kTravel) getTravelInfo();
    }));
}

void XiuXingCtrl::fetchLogs(const std::vector<int>& chapters) {
    for (const int chapterId : chapters) getChapterInfo(chapterId);
}

void XiuXingCtrl::getTravelInfo() {
    request(M_Travel::getTravelInfo, [this](const M_Travel::Info& info) { fetchLogs(getModel().setTravelInfo(info)); });
}

void XiuXingCtrl::getChapterInfo(int chapterId) {
    request(M_Travel::getChapterInfo, chapterId,
            [this](const M_Travel::ChapterLog& log) { getModel().setChapterData(log); });
}

void XiuXingCtrl::challenge(int levelId) {
    BattleCtrl& battle = ctrl<BattleCtrl>();
    if (battle.getIsInBatter()) return;
    // Set before the request goes out, so a second press while the reply is awaited is dropped by
    // the check above. Every path that starts no battle has to clear it again.
    battle.seInBatter(true);
    model<ResultModel>().saveOldRoleInfo();
    const auto play = [this, levelId](const M_Travel::Fight& reply) {
        BattleCtrl& battle = ctrl<BattleCtrl>();
        if (!reply.report.has()) {
            logw("travel: a guard fight without a report");
            // Without this, the flag would stay set and later challenges would be dropped.
            battle.seInBatter(false);
            return;
        }
        // The travel part of the victory window shows what every win pays; the window's own reveal has nothing.
        model<ResultModel>().setSaveData(
            {.ret = reply.ret.orElse(0), .normalRewards = toAmounts(*reply.rewards), .payload = reply});
        battle.setIsBattleStar(true);
        battle.startBattle(*reply.report, GAME_TYPED::XIUXING);
        // Only a win adds the level to the chapter's beaten ones; a missing result counts as 0
        // here.
        if (reply.ret.orElse(0) == static_cast<int>(BATTLE_RESULT::WIN)) getModel().setOnChallenge(levelId);
    };
    request(M_Travel::challenge, levelId, play, [](ErrorCode code) {
        ctrl<BattleCtrl>().seInBatter(false);
        showErrorMsg(code);
    });
}

void XiuXingCtrl::travel(const M_Travel::Send& send) {
    request(M_Travel::travel, send, [this](const M_Travel::Started& started) { getModel().setTravelData(started); });
}

void XiuXingCtrl::reqReward(int chapterId) {
    request(M_Travel::reqReward, chapterId, [this, chapterId](const M_Travel::Claimed& claimed) {
        // The log is dropped and the claim announced first, then the main window opens, and the
        // goods are shown last. The chapter's record is not changed here.
        getModel().reqRewardSuc(chapterId);
        viewMgr().showUI(sys_xiuxing_main, {});
        showGoodsXiuxingCtrl(claimed);
    });
}

void XiuXingCtrl::getSchene() {
    request(M_Travel::getSchene, [this](const M_Travel::Plan& plan) { getModel().setScheneData(plan); });
}

void XiuXingCtrl::setSchene(const M_Travel::Plan& plan) {
    // The plan is captured by value, because the reply comes after this call has returned and the
    // caller's plan may be gone by then.
    request(M_Travel::setSchene, plan, [plan] {
        viewMgr().showTip("保存成功");
        aidePlays().travelPlanSaved(toAidePlan(*plan.travelList));
    });
}

void XiuXingCtrl::allReward() {
    // Only shows the goods; no record or log is altered by this reply.
    request(M_Travel::allReward, [](const M_Travel::Claimed& claimed) { showGoodsXiuxingCtrl(claimed); });
}

void XiuXingCtrl::allTravel() {
    request(M_Travel::allTravel, [] { viewMgr().showTip("修行成功"); });
}

}  // namespace cloudstep
