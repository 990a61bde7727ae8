// The daily reward of the player's stage, claimed from 21:00, and the mark once it is claimed.
#include "game/base/quality.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/server_time.h"
#include "ui/press_lock.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The red dots keep the same hour in kRewardClaimHour; if only one of them changes, the badge and
// the button disagree.
constexpr int kStageRewardsDailyRewardHour = 21;

// Chooses the score that decides the stage: getSZRSDelTodayScore() first, then getSZRTodayScore(),
// and the current score when neither is set. A set score of 0 counts as present and is used. Null
// only while the stage table is empty.
const ThreeLineupLevelRow* rewardStage() {
    const SanzhenrongModel& szr = model<SanzhenrongModel>();
    if (const std::optional<Amount> score = szr.getSZRSDelTodayScore())
        return SanzhenrongModel::getStageDateByScore(*score);
    if (const std::optional<Amount> score = szr.getSZRTodayScore())
        return SanzhenrongModel::getStageDateByScore(*score);
    return szr.getSZRStageData();
}

}  // namespace

class PopStageRewardsDaily : public View<> {
    void initWidget() override { image("imgPerSon").loadTexture("res/images/lineup/301205.png"); }

    void initEventFunc() override {
        onClick("btnGet", [this] { claim(); });
        refreshOn(model<SanzhenrongModel>().EVENT_DAILY_CLAIMED);
    }

    void redraw() override {
        const ThreeLineupLevelRow* stage = rewardStage();
        if (!stage) return;
        // Kept for claim(), which passes on the reward that was last drawn.
        _reward = stage->dayReward;
        _itemNode->show(_reward);
        const bool late = serverTime().getTimeDate().hour >= kStageRewardsDailyRewardHour;
        _btnGet->setGray(!late);
        // Before 21:00 the claimed flag is not heeded: at 10:00 the gray button shows either way,
        // while at 21:30 a set flag swaps it for the mark and turns the title to tomorrow's
        // reward.
        const bool claimed = model<SanzhenrongModel>().isGotDailyReware() && late;
        _imgGot->setVisible(claimed);
        _btnGet->setVisible(!claimed);
        _txtRewardTitle->setString(claimed ? "明日奖励:" : "奖  励:");
        Text& name = *_txtStage;
        name.setString(stage->name);
        name.setTextColor(QualityNoOutlineColor(stage->quality));
    }

    void claim() {
        // The hour is read again at the press, so a window left open past 21:00 can claim even
        // though its button was drawn gray. An early press gets the tip and does not take the
        // lock.
        if (serverTime().getTimeDate().hour < kStageRewardsDailyRewardHour)
            return viewMgr().showTip("领取奖励时间未到，请21:00后领取");
        if (_claimLock.take()) ctrl<SanzhenrongCtrl>().reqSZRDailyReward(_reward);
    }

    GoodsAmount _reward;
    PressLock _claimLock{*this, "claimLock", 0.5};
    Found<ItemCell> _itemNode{this, "itemNode"};
    Found<Button> _btnGet{this, "btnGet"};
    Found<Widget> _imgGot{this, "imgGot"};
    Found<Text> _txtRewardTitle{this, "txtRewardTitle"};
    Found<Text> _txtStage{this, "txtStage"};
};

VIEW_CLASS(pop_stage_rewards_daily, PopStageRewardsDaily, {.desc = "段位奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
