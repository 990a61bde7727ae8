/*
 * Follows activities in the daily and limited hubs: claiming a reward, jumping to a tab, and
 * activities that begin, end or are hidden while the player looks on. Taps go through the screens,
 * while the account is changed on the server's side to bring activities in or take them away.
 * Results are read from the screen, the client's ActivityModel and the server's count of requests.
 * A claim must be granted once, and a refused one must leave the list in step with the server.
 */
#include <gtest/gtest.h>

#include "game/activities/activity/activity_ctrl.h"
#include "game/base/guide.h"
#include "game/base/windows/reward_windows.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "standin/features/activity.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kLevelGifts = 10004;
constexpr int kLoginDays = 20009;

// Looks among the daily activities first and then the limited ones. An activity found in neither
// counts as not taken, so a false here doesn't prove that the activity is there.
bool taken(int actId, int subId) {
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getDailyDataById(actId);
    if (!state) state = acts.getLimitDataById(actId);
    return state && ActivityModel::isGetReward(subId, state->subList);
}

class ActivityHubs : public testing::Test {
protected:
    void SetUp() override { player = &game.enter("veteran"); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(ActivityHubs, ALevelGiftIsClaimedOnceHoweverOftenItsButtonIsTapped) {
    const auto& gained = spyOn(pop_tips_goods_list);
    game.tap("sys_main/btnRiCang");
    game.expectText("sys_daily_main/pnlCell#1/txtDesc", "16级奖励");
    EXPECT_TRUE(game.isShown("sys_daily_main/model10004/redDot"));

    // Two taps reach the button before the row is redrawn. The single request at the end shows
    // that the second tap sent nothing.
    game.tap("sys_daily_main/pnlCell#1/btn_get", 2);
    game.awaitReplies();
    game.waitFor("pop_tips_goods_list");
    ASSERT_EQ(gained.opened.size(), 1u);
    EXPECT_EQ(gained.opened[0].goodsList.at(0).goodsId, GoodsId(100045));
    EXPECT_TRUE(taken(kLevelGifts, 3));
    viewMgr().closePopView();
    // The gift just taken goes to the end with the others taken, and the next one comes up.
    game.expectText("sys_daily_main/pnlCell#1/txtDesc", "20级奖励");
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
}

TEST_F(ActivityHubs, TheGuideAndOtherScreensLeadToAnActivitysTab) {
    // The jump is made from the main screen and has to open the hub by itself.
    service<GuideHosts>().jumpToDailyActivity(kLevelGifts);
    game.waitFor("sys_daily_main/model10004");
    // An activity that has no tab leads to the first.
    ctrl<ActivityCtrl>().jumpDailyActivity(10008);
    game.expectText("sys_daily_main/pnlCell#1/txtDesc", "16级奖励");
}

TEST_F(ActivityHubs, AClaimTheServerRefusesIsToastedAndTheRowStays) {
    game.tap("sys_main/btnRiCang");
    game.server().refuse(M_Activity::reqOperate, ActivityError::hadFinish);
    game.tap("sys_daily_main/pnlCell#1/btn_get");
    game.expectToast("已经完成了");
    // The refused row keeps its place and its button, so the player can try again.
    game.expectText("sys_daily_main/pnlCell#1/txtDesc", "16级奖励");
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlCell#1/btn_get"));
}

TEST_F(ActivityHubs, ARowTakenElsewhereIsRefusedAndRedrawnAsTaken) {
    game.tap("sys_main/btnRiCang");
    // Taken on another device: the screen still offers it.
    model<ActivityModel>().updateActsSub(
        {.actId = kLevelGifts, .subList = {{1, {.subId = 1, .finish = false, .complete = true}}}});
    // Only the client's model was changed, to a gift that is complete but not finished, so the 11级
    // gift comes up first. The server already holds it as taken and refuses the claim without
    // being told to by the test.
    game.expectText("sys_daily_main/pnlCell#1/txtDesc", "11级奖励");
    game.tap("sys_daily_main/pnlCell#1/btn_get");
    game.expectToast("已经完成了");
    // After the refusal the row counts as taken and gives its place to the 16级 gift.
    game.expectText("sys_daily_main/pnlCell#1/txtDesc", "16级奖励");
}

TEST_F(ActivityHubs, ALimitedActivityBringsItsButtonAndTakesItAwayWhenItEnds) {
    // Everything limited is ended first, so when the button comes back it is the login activity
    // alone that brings it.
    game.serve([&] { standin::endAllLimited(*player); });
    game.waitForGone("sys_main/btnXianShi");
    game.serve([&] { standin::beginLimited(*player, kLoginDays, 7); });
    game.tap("sys_main/btnXianShi");
    game.expectText("sys_limit_main/pnlTiao2#1/txtComeToNeed", "1/1");
    game.tap("sys_limit_main/pnlTiao2#1/btn_get");
    game.waitFor("pop_tips_goods_list");
    EXPECT_TRUE(taken(kLoginDays, 1));
    viewMgr().closePopView();
    game.serve([&] { standin::endLimited(*player, kLoginDays); });
    // The button is on the main screen, so the hub is closed before looking for it to go.
    game.tap("sys_limit_main/btnClose");
    game.waitForGone("sys_main/btnXianShi");
}

TEST_F(ActivityHubs, AStalledClaimStillLandsAndAHiddenActivityLeavesTheHub) {
    game.tap("sys_main/btnRiCang");
    // The pages beside the first are built one a step; what they ask for comes back first.
    game.wait(1);
    // With the pages' own requests answered, the claim is the one left hanging when the server
    // goes silent.
    game.awaitReplies();
    const auto& gained = spyOn(pop_tips_goods_list);
    game.server().setSilent(true);
    game.tap("sys_daily_main/pnlCell#1/btn_get");
    // Sent again while the server says nothing, and granted once when it answers.
    game.wait(7);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    EXPECT_TRUE(taken(kLevelGifts, 3));
    EXPECT_EQ(gained.opened.size(), 1u);
    viewMgr().closePopView();

    // Hiding the activity on the server's side must remove both its tab and its data in the
    // client's model, with the hub still open.
    game.serve([&] { standin::hideDaily(*player, kLevelGifts); });
    game.waitForGone("sys_daily_main/model10004");
    game.awaitReplies();
    EXPECT_FALSE(model<ActivityModel>().getDailyDataById(kLevelGifts));
}

}  // namespace
}  // namespace cloudstep
