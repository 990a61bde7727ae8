#include <gtest/gtest.h>

#include "engine/widgets/widget.h"
#include "game/activities/activity/activity_model.h"
#include "game/base/windows/reward_windows.h"
#include "pb/activity.h"
#include "runtime/server_time.h"
#include "standin/features/activity.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kLoginDays = 20009;
constexpr int kLoginTwo = 20020;
constexpr int kLoginChoice = 20021;

bool taken(int actId, int subId) {
    const ActivityState* state = model<ActivityModel>().getLimitDataById(actId);
    return state && ActivityModel::isGetReward(subId, state->subList);
}

std::string row(int actId, int place, std::string_view child) {
    return fmt::format("sys_limit_main/page{}/pnlTiao2#{}/{}", actId, place, child);
}

class LimitedLogin : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnXianShi");
    }

    void openTab(int actId) {
        game.tap(fmt::format("sys_limit_main/model{}", actId));
        game.waitFor(row(actId, 1, "txtName"));
    }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(LimitedLogin, AChoiceDayIsClaimedOnceUnderItsOwnActivityWithTheRewardChosen) {
    const auto& gained = spyOn(pop_tips_goods);
    openTab(kLoginChoice);
    game.expectText(row(kLoginChoice, 1, "txtName"), "累计登录1天");
    game.expectText(row(kLoginChoice, 1, "txtComeToNeed"), "3/1");
    game.tap(row(kLoginChoice, 1, "btn_get"));
    game.waitFor("pop_login_choice");
    // Nothing is chosen yet: the claim waits.
    game.tap("pop_login_choice/btnGet");
    game.wait(0.5);
    EXPECT_TRUE(game.isShown("pop_login_choice"));
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
    game.tap("pop_login_choice/checkBox2");
    game.tap("pop_login_choice/checkBox3");
    // The chosen box stays chosen when tapped again.
    game.tap("pop_login_choice/checkBox3");
    game.tap("pop_login_choice/btnGet", 2);
    game.waitForGone("pop_login_choice");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    ASSERT_EQ(gained.opened.size(), 1u);
    EXPECT_EQ(gained.opened[0].goodsId, GoodsId(108005));
    EXPECT_EQ(gained.opened[0].amount, 20);
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(kLoginChoice, 1));
    viewMgr().closePopView();
    // The day taken goes below every day not taken.
    game.expectText(row(kLoginChoice, 1, "txtName"), "累计登录2天");
}

TEST_F(LimitedLogin, AFixedDayIsClaimedOnceAndTheSecondPageShowsOnlyTheNextThreeDays) {
    openTab(kLoginTwo);
    EXPECT_FALSE(dynamic_cast<Widget&>(game.waitFor(row(kLoginTwo, 3, "btn_get"))).isGray());
    game.tap(row(kLoginTwo, 1, "btn_get"), 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(kLoginTwo, 1));
    viewMgr().closePopView();
    game.expectText(row(kLoginTwo, 1, "txtName"), "累计登录2天");
    game.serve([&] { standin::newLoginDay(*player); });
    game.expectText(row(kLoginTwo, 3, "txtComeToNeed"), "4/4");
    // Three days reached and a fourth: days 1 to 7 are listed, day 8 waits for a fifth login.
    for (int drag = 0; drag < 3; ++drag)
        game.drag(fmt::format("sys_limit_main/page{}/pnl_view", kLoginTwo), {0, 300}, 0.5);
    game.wait(1);
    const std::string page = fmt::format("sys_limit_main/page{}", kLoginTwo);
    EXPECT_TRUE(game.shows(page, "累计登录7天")) << game.textOf(page);
    EXPECT_FALSE(game.shows(page, "累计登录8天"));
}

TEST_F(LimitedLogin, AStalledClaimLandsOnceAndARefusalLeavesTheRow) {
    openTab(kLoginDays);
    game.server().setSilent(true);
    game.tap(row(kLoginDays, 1, "btn_get"));
    game.wait(7);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    EXPECT_TRUE(taken(kLoginDays, 1));
    viewMgr().closePopView();
    // A day not reached is sent all the same, and the server's refusal is toasted.
    game.expectText(row(kLoginDays, 3, "txtName"), "累计登录4天");
    game.tap(row(kLoginDays, 3, "btn_get"));
    game.expectToast("条件尚未达成");
    game.expectText(row(kLoginDays, 3, "txtName"), "累计登录4天");
}

TEST_F(LimitedLogin, RowsOfTheWrongShapeAreLeftOutAndAnEndedEventOffersNothing) {
    const std::int64_t now = serverTime().getTime();
    // From the server: a day without its number, one whose choices are not three, and two sound days.
    game.serve([&] {
        standin::configure(
            *player, kLoginChoice, now - kSecondsPerDay, now + 26 * 3600 + 61,
            "return {[-1] = {subId = -1, actType = 2, params = 0},"
            "[1] = {subId = 1, desc = '累计登录1天', disciples = {{108001, 20}, {108003, 20}, {108005, 20}}},"
            "[2] = {subId = 2, desc = '累计登录2天', params = 2, disciples = {{108001, 20}}},"
            "[3] = {subId = 3, desc = '累计登录3天', params = 3, disciples = {{108001, 5}, {108003, 5}, {108005, 5}}},"
            "[4] = {subId = 4, desc = '累计登录4天', params = 4, disciples = {{108001, 9}, {108003, 9}, {108005, "
            "9}}}}");
    });
    openTab(kLoginChoice);
    game.expectText(row(kLoginChoice, 1, "txtName"), "累计登录3天");
    game.expectText(row(kLoginChoice, 2, "txtName"), "累计登录4天");
    const std::string page = fmt::format("sys_limit_main/page{}", kLoginChoice);
    EXPECT_FALSE(game.shows(page, "累计登录1天"));
    EXPECT_FALSE(game.shows(page, "累计登录2天"));
    // More than a day left counts in whole hours.
    EXPECT_EQ(game.textOf(fmt::format("sys_limit_main/page{}/txtEndTime", kLoginChoice)).substr(0, 3), "26:");

    game.serve([&] { standin::endLimited(*player, kLoginChoice); });
    game.waitFor(fmt::format("sys_limit_main/page{}/txtEnded", kLoginChoice), 3);
    game.expectText(fmt::format("sys_limit_main/page{}/txtEndTime", kLoginChoice), "已结束");
    EXPECT_FALSE(game.isShown(row(kLoginChoice, 1, "btn_get")));
}

constexpr int kRechargeTotal = 20011;

class LimitedRecharge : public LimitedLogin {};

TEST_F(LimitedRecharge, ARechargeReachesTheNextTotalWhichIsThenClaimedOnce) {
    openTab(kRechargeTotal);
    // 980 yuanbao bought: the first total is taken, the next two wait to be claimed, the fourth is short.
    game.expectText(row(kRechargeTotal, 1, "txtName"), "累计充值300元宝");
    game.expectText(row(kRechargeTotal, 1, "txtComeToNeed"), "300/300");
    game.expectText(row(kRechargeTotal, 3, "txtName"), "累计充值1280元宝");
    game.expectText(row(kRechargeTotal, 3, "txtComeToNeed"), "980/1280");
    EXPECT_FALSE(game.isShown(row(kRechargeTotal, 3, "btn_get")));
    game.tap(row(kRechargeTotal, 3, "btnGo"));
    game.waitFor("sys_recharge");
    game.tap("sys_recharge/pnlRow#2/pnlCell2");
    game.awaitReplies();
    game.tap("sys_recharge/btnClose");
    game.waitForGone("sys_recharge");
    const std::string reached = fmt::format("sys_limit_main/page{}/pnlTiao2@累计充值1280元宝", kRechargeTotal);
    game.expectText(reached + "/txtComeToNeed", "1280/1280");
    game.tap(reached + "/btn_get", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(kRechargeTotal, 4));
    // Taken, it goes below the totals still to reach, and the next one offers the way to recharge.
    game.waitForGone(reached + "/btn_get");
    EXPECT_TRUE(game.isShown(fmt::format("sys_limit_main/page{}/pnlTiao2@累计充值1980元宝/btnGo", kRechargeTotal)));
}

TEST_F(LimitedRecharge, AVisitToTheStoreFromARowStillSlidingInLeavesTheListWhereItWas) {
    // The go button is pressed the moment it shows, while its row still slides in from the side.
    game.tap(fmt::format("sys_limit_main/model{}", kRechargeTotal));
    game.tap(row(kRechargeTotal, 3, "btnGo"));
    game.waitFor("sys_recharge");
    game.tap("sys_recharge/pnlRow#3/pnlCell2");
    game.awaitReplies();
    game.tap("sys_recharge/btnClose");
    game.waitForGone("sys_recharge");
    game.wait(1);
    // The first rows are still in sight, in their order, the totals now reached among those to claim.
    const std::vector<std::string> titles{"累计充值300元宝", "累计充值680元宝", "累计充值1280元宝", "累计充值1980元宝"};
    for (int place = 1; place <= std::ssize(titles); ++place)
        game.expectText(row(kRechargeTotal, place, "txtName"), titles[place - 1]);
    game.expectText(row(kRechargeTotal, 4, "txtComeToNeed"), "1980/1980");
}

TEST_F(LimitedRecharge, ATotalOfAnUnknownConditionIsLeftOutAndAnEndedEventOffersNothing) {
    const std::int64_t now = serverTime().getTime();
    game.serve([&] {
        standin::configure(*player, kRechargeTotal, now - kSecondsPerDay, now + 5 * kSecondsPerDay + 3 * 3600 + 7,
                           "return {[-1] = {subId = -1, actType = 2, params = 1},"
                           "[2] = {subId = 2, params = 9999999, reward1 = 100002, count1 = 100},"
                           "[3] = {subId = 3, params = 2100003, reward1 = 100002, count1 = 200},"
                           "[5] = {subId = 5, params = 'many', reward1 = 100002, count1 = 500}}");
    });
    openTab(kRechargeTotal);
    game.expectText(row(kRechargeTotal, 1, "txtName"), "累计充值680元宝");
    const std::string page = fmt::format("sys_limit_main/page{}", kRechargeTotal);
    EXPECT_FALSE(game.shows(page, "累计充值300元宝"));
    EXPECT_FALSE(game.shows(page, "累计充值1980元宝"));
    game.expectText(page + "/txtTime", "123:00:07", 2);

    game.serve([&] { standin::endLimited(*player, kRechargeTotal); });
    game.waitFor(page + "/txtEnded");
    game.expectText(page + "/txtTime", "00:00:00");
    EXPECT_FALSE(game.isShown(row(kRechargeTotal, 1, "btn_get")));
}

TEST_F(LimitedRecharge, TheVipPageCountsLevelsAndLeadsToTheRoad) {
    constexpr int kVipTotals = 20024;
    openTab(kVipTotals);
    // VIP 5: the third level is taken, the fifth waits, the seventh is short.
    game.expectText(row(kVipTotals, 1, "txtName"), "VIP等级达到5级");
    game.expectText(row(kVipTotals, 1, "txtComeToNeed"), "5/5");
    game.expectText(row(kVipTotals, 2, "txtComeToNeed"), "5/7");
    const std::string road = fmt::format("sys_limit_main/page{}/btnJumpto", kVipTotals);
    // Level 50 has the road open.
    game.tap(road);
    game.waitFor("sys_chengxian_road");
}

}  // namespace
}  // namespace cloudstep
