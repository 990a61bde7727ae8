#include <gtest/gtest.h>

#include "engine/widgets/loading_bar.h"
#include "engine/widgets/widget.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/limited/god_road_new.h"
#include "game/base/windows/reward_windows.h"
#include "game/inventory/xiahun/xiahun_ctrl.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "net/error_code.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/errors/roleshop.h"
#include "pb/roleshop.h"
#include "runtime/server_time.h"
#include "standin/features/activity.h"
#include "standin/features/limited.h"
#include "standin/features/recharge.h"
#include "standin/features/role.h"
#include "standin/features/shop.h"
#include "standin/features/task.h"
#include "standin/game_server.h"
#include "support/game/game.h"
#include "support/game/shapes.h"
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
    const std::string dayFour = fmt::format("sys_limit_main/page{}/pnlTiao2@累计登录4天", kLoginDays);
    game.expectText(dayFour + "/txtComeToNeed", "3/4");
    game.tap(dayFour + "/btn_get");
    game.expectToast("条件尚未达成");
    game.expectText(dayFour + "/txtComeToNeed", "3/4");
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

class LimitedRecharge : public LimitedLogin {
protected:
    // In the store opened from the page, buys the product of one cell and comes back.
    void buyInStore(const std::string& cell) {
        game.scrollUntilShown("sys_recharge/pnlGoods", "sys_recharge/" + cell);
        game.tap("sys_recharge/" + cell);
        game.awaitReplies();
        game.tap("sys_recharge/btnClose");
        game.waitForGone("sys_recharge");
    }

    // A double tap on a claim, whose goods are shown and put away.
    void claimByDoubleTap(const std::string& button) {
        game.tap(button, 2);
        game.waitFor("pop_tips_goods_list");
        game.awaitReplies();
        viewMgr().closePopView();
    }
};

TEST_F(LimitedRecharge, ARechargeReachesTheNextTotalWhichIsThenClaimedOnce) {
    openTab(kRechargeTotal);
    // 980 yuanbao bought: the first total is taken, the next two wait to be claimed, the fourth is short.
    game.expectText(row(kRechargeTotal, 1, "txtName"), "累计充值300元宝");
    game.expectText(row(kRechargeTotal, 1, "txtComeToNeed"), "300/300");
    game.expectText(row(kRechargeTotal, 3, "txtName"), "累计充值1280元宝");
    game.expectText(row(kRechargeTotal, 3, "txtComeToNeed"), "980/1280");
    EXPECT_FALSE(game.isShown(row(kRechargeTotal, 3, "btn_get")));
    game.tap(row(kRechargeTotal, 3, "btnGo"));
    buyInStore("pnlRow#2/pnlCell2");
    const std::string reached = fmt::format("sys_limit_main/page{}/pnlTiao2@累计充值1280元宝", kRechargeTotal);
    game.expectText(reached + "/txtComeToNeed", "1280/1280");
    // A refusal leaves the row to claim, and the very next tap claims it again.
    game.server().refuse(M_Activity::reqOperate, ActivityError::cantJoin);
    game.tap(reached + "/btn_get");
    game.expectToast("不能参加该活动");
    claimByDoubleTap(reached + "/btn_get");
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 2u);
    EXPECT_TRUE(taken(kRechargeTotal, 4));
    // Taken, it goes below the totals still to reach, and the next one offers the way to recharge.
    game.waitForGone(reached + "/btn_get");
    EXPECT_TRUE(game.isShown(fmt::format("sys_limit_main/page{}/pnlTiao2@累计充值1980元宝/btnGo", kRechargeTotal)));
}

TEST_F(LimitedRecharge, AVisitToTheStoreFromARowStillSlidingInLeavesTheListWhereItWas) {
    // The go button is pressed the moment it shows, while its row still slides in from the side.
    game.tap(fmt::format("sys_limit_main/model{}", kRechargeTotal));
    game.tap(row(kRechargeTotal, 3, "btnGo"));
    buyInStore("pnlCell2@1280元宝");
    game.wait(1);
    // The first rows are still in sight, in their order, the totals now reached among those to claim.
    const std::vector<std::string> titles{"累计充值300元宝", "累计充值680元宝", "累计充值1280元宝"};
    for (int place = 1; place <= std::ssize(titles); ++place)
        game.expectText(row(kRechargeTotal, place, "txtName"), titles[place - 1]);
    game.expectText(row(kRechargeTotal, 3, "txtComeToNeed"), "1280/1280");
}

TEST_F(LimitedRecharge, ATotalOfAnUnknownConditionIsLeftOutAndAnEndedEventKeepsItsRows) {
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

    // Closed by the server, the page still lists its rows.
    game.serve([&] { standin::endLimited(*player, kRechargeTotal); });
    game.expectText(page + "/txtTime", "00:00:00");
    game.expectText(row(kRechargeTotal, 1, "txtName"), "累计充值680元宝");
}

// A reward reached and not yet claimed can still be claimed once the event's end has passed, where the server allows.
TEST_F(LimitedRecharge, PastTheirEndBothRechargePagesLeaveTheirClaimsToTheServer) {
    const std::int64_t now = serverTime().getTime();
    game.serve([&] {
        for (const int actId : {kRechargeTotal, 20002}) {
            const M_Activity::ConfRecord ended{.actId = actId, .bTime = now - kSecondsPerDay, .eTime = now - 1};
            player->push(M_Activity::onUpdateConf, {.list = {{actId, ended}}});
        }
    });
    openTab(kRechargeTotal);
    const std::string page = fmt::format("sys_limit_main/page{}", kRechargeTotal);
    game.expectText(page + "/txtTime", "00:00:00");
    game.expectText(row(kRechargeTotal, 1, "txtComeToNeed"), "300/300");
    claimByDoubleTap(row(kRechargeTotal, 1, "btn_get"));
    EXPECT_TRUE(taken(kRechargeTotal, 1));

    const std::string daily = "sys_limit_main/page20002";
    game.tap("sys_limit_main/model20002");
    game.waitFor(daily + "/pnlItem#2/btn_get");
    game.expectText(daily + "/txtEndTime", "已结束");
    EXPECT_TRUE(game.isShown(daily + "/btnRecharge"));
    game.tap(daily + "/pnlItem#2/btn_get");
    game.expectToast("条件尚未达成");
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 2u);
}

TEST_F(LimitedRecharge, TheTwoRebatesRunSideBySideEachClaimingItsOwnRows) {
    constexpr int kFanli = 20022;
    constexpr int kRebate = 20023;
    openTab(kRebate);
    game.expectText(row(kRebate, 1, "txtName"), "累计充值3000元宝");
    game.expectText(row(kRebate, 1, "rewards"), "x1.5万");
    openTab(kFanli);
    game.expectText(row(kFanli, 1, "txtName"), "累计充值200000元宝");
    game.serve([&] { standin::deliverCharge(*player, 6); });
    openTab(kRebate);
    game.expectText(row(kRebate, 1, "txtComeToNeed"), "3000/3000");
    game.tap(row(kRebate, 1, "btn_get"), 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(kRebate, 1));
    EXPECT_FALSE(taken(kFanli, 1));
    game.expectText(row(kRebate, 1, "txtName"), "累计充值6480元宝");
    openTab(kFanli);
    game.expectText(row(kFanli, 1, "txtComeToNeed"), "7460/200000");
}

TEST_F(LimitedRecharge, ACountedEventClaimsTheRowsReachedAsTheCountGrows) {
    constexpr int kDivine = 20008;
    openTab(kDivine);
    const std::string page = fmt::format("sys_limit_main/page{}", kDivine);
    game.expectText(page + "/txtDesc", "活动期间伏羲神演达到一定次数");
    game.expectText(page + "/txtActEnd", "活动截止时间:");
    game.expectText(page + "/txtClaimEnd", "领奖截止时间:");
    game.expectText(row(kDivine, 1, "txtName"), "活动期间伏羲神演20次");
    game.tap(row(kDivine, 1, "btn_get"), 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(kDivine, 2));
    game.expectText(row(kDivine, 1, "txtComeToNeed"), "20/30");
    EXPECT_TRUE(game.isShown(row(kDivine, 1, "btnGo")));
    // Fifteen more: the next row is reached, and the count is shown as the server gives it, past the target.
    game.serve([&] { standin::countTask(*player, "divine", 15); });
    game.expectText(row(kDivine, 1, "txtComeToNeed"), "35/30");
    EXPECT_TRUE(game.isShown(row(kDivine, 1, "btn_get")));
}

TEST_F(LimitedRecharge, ASingleRechargeRowIsClaimedOnceForEachPurchaseUpToItsTimes) {
    constexpr int kSingle = 20012;
    const std::string page = fmt::format("sys_limit_main/page{}", kSingle);
    game.tap(fmt::format("sys_limit_main/model{}", kSingle));
    game.waitFor(page + "/pnlTiao#1/txtLv");
    const auto single = [&](std::string_view title, std::string_view child) {
        return fmt::format("{}/pnlTiao@{}/{}", page, title, child);
    };
    // Claimable rows first, then those waiting for a recharge, the used-up one last.
    game.expectText(page + "/pnlTiao#1/txtLv", "活动期间单笔充值6元");
    game.expectText(page + "/pnlTiao#2/txtLv", "活动期间单笔充值98元");
    game.expectText(page + "/pnlTiao#3/txtLv", "活动期间单笔充值198元");
    game.expectText(single("6元", "lblResidue"), "剩余次数:2");
    game.tap(single("6元", "btn_get"), 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    // Two purchases made and two claims: it waits for the next recharge.
    game.expectText(single("6元", "lblResidue"), "剩余次数:1");
    game.waitFor(single("6元", "btnRecharge"));
    EXPECT_FALSE(game.isShown(single("6元", "btn_get")));

    // A purchase of 68 yuan reaches the rows of 6 and 30 yuan; the 30 is used up already.
    game.tap(single("6元", "btnRecharge"));
    buyInStore("pnlCell1@680元宝");
    game.tap(single("6元", "btn_get"));
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    // Both used up go below the rest.
    game.waitForGone(single("6元", "btn_get"));
    for (int drag = 0; drag < 3; ++drag) game.drag(page + "/pnl_view", {0, 600}, 0.5);
    game.waitFor(single("6元", "imageUsed"));
    EXPECT_FALSE(game.isShown(single("6元", "lblResidue")));
    game.waitFor(single("30元", "imageUsed"));
    EXPECT_FALSE(game.isShown(single("30元", "btn_get")));
    EXPECT_FALSE(game.isShown(single("30元", "btnRecharge")));
    EXPECT_TRUE(game.shows(page + "/lblTime", ":"));
}

TEST_F(LimitedRecharge, TheDailyRechargeTakesTodaysRewardOnceTheDaysAmountIsPaidAndTheRowsOfDays) {
    constexpr int kDaily = 20002;
    const std::string page = fmt::format("sys_limit_main/page{}", kDaily);
    const auto day = [&](int number) { return fmt::format("{}/btnSelect{}", page, number); };
    game.tap(fmt::format("sys_limit_main/model{}", kDaily));
    game.waitFor(page + "/pnlItem#1/txtDayDes");
    // Day 3 of the event, nothing paid today: the way to the store.
    game.expectText(day(3), "三");
    game.waitFor(page + "/btnRecharge");
    game.expectText(page + "/txtMoney", "6元");
    // A day to come cannot be chosen; a day taken shows so, a day missed shows that.
    game.tap(day(5));
    EXPECT_TRUE(game.isShown(page + "/btnRecharge"));
    game.tap(day(1));
    game.waitFor(page + "/imgToGet");
    game.tap(day(2));
    game.waitFor(page + "/imgGuo");

    // Two days reached: the choice of one disciple among three.
    game.expectText(page + "/pnlItem#1/txtDayDes", "已充值2/2天");
    game.tap(page + "/pnlItem#1/btn_get");
    game.waitFor("pop_first_flush");
    game.tap("pop_first_flush/pnlGoodsCellB2");
    game.tap("pop_first_flush/btnSure");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_TRUE(taken(kDaily, 1002));
    // Four days are not reached: sent all the same, and refused.
    game.expectText(page + "/pnlItem#2/txtDayDes", "已充值2/4天");
    game.tap(page + "/pnlItem#2/btn_get");
    game.expectToast("条件尚未达成");

    // Paid today: the day's reward is taken once, however fast the taps.
    game.tap(page + "/btnRecharge");
    buyInStore("pnlCell1@680元宝");
    claimByDoubleTap(page + "/btnToGet");
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 3u);
    EXPECT_TRUE(taken(kDaily, 3));
    game.waitFor(page + "/imgToGet");
    game.expectText(page + "/pnlItem#2/txtDayDes", "已充值3/4天");
}

// The second daily recharge runs a day behind the first, and one purchase counts towards both.
TEST_F(LimitedRecharge, TheSecondDailyRechargeCountsTheSamePurchaseForItsOwnDay) {
    constexpr int kSecond = 20018;
    const std::string page = fmt::format("sys_limit_main/page{}", kSecond);
    game.tap(fmt::format("sys_limit_main/model{}", kSecond));
    game.waitFor(page + "/pnlItem#1/txtDayDes");
    // Day 2, six of its ten yuan paid; the first day is past.
    game.expectText(page + "/txtMoney", "10元");
    game.waitFor(page + "/btnRecharge");
    game.expectText(page + "/pnlItem#1/txtDayDes", "已充值1/");
    game.tap(page + "/btnSelect1");
    game.waitFor(page + "/imgGuo");
    game.tap(page + "/btnSelect2");

    game.tap(page + "/btnRecharge");
    buyInStore("pnlRow#2/pnlCell1");
    claimByDoubleTap(page + "/btnToGet");
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(kSecond, 2));
    EXPECT_FALSE(taken(20002, 3));
    game.waitFor(page + "/imgToGet");
    game.expectText(page + "/pnlItem#1/txtDayDes", "已充值2/");

    // The first one's own day is reached by the same six yuan.
    game.tap("sys_limit_main/model20002");
    game.waitFor("sys_limit_main/page20002/btnToGet");
}

TEST_F(LimitedRecharge, RowsOfEqualDaysAreClaimedByTheirOwnPosition) {
    constexpr int kDaily = 20002;
    const std::int64_t now = serverTime().getTime();
    // From the server: two rows of two days, listed out of order.
    game.serve([&] {
        standin::configure(*player, kDaily, now - kSecondsPerDay, now + 3 * kSecondsPerDay,
                           "return {[-1] = {subId = -1, actType = 2, rewardType = 0},"
                           "[3] = {subId = 3, rewardType = 1, recharge = 6, reward1 = 100002, count1 = 3000},"
                           "[1004] = {subId = 1004, rewardType = 2, extraData = 2, reward1 = 111004, count1 = 1},"
                           "[1003] = {subId = 1003, rewardType = 2, extraData = 2, reward1 = 100045, count1 = 1}}");
    });
    const std::string page = fmt::format("sys_limit_main/page{}", kDaily);
    game.tap(fmt::format("sys_limit_main/model{}", kDaily));
    game.waitFor(page + "/pnlItem#2/txtDayDes");
    // The description names the days in its own colour and the goods the row gives.
    game.expectText(fmt::format("{}/pnlItem@{}/pnlDes", page, "极品精炼石"),
                    "累计激活每日充值达到 2天, 极品精炼石等你来领");
    game.tap(fmt::format("{}/pnlItem@{}/btn_get", page, "极品精炼石"));
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_TRUE(taken(kDaily, 1004));
    EXPECT_FALSE(taken(kDaily, 1003));
}

TEST_F(LimitedRecharge, TheCampaignRebateClaimsAClearedCountOnceAndOffersTheNextAsStagesAreCleared) {
    constexpr int kJourney = 20006;
    openTab(kJourney);
    Amount cleared = 0;
    game.serve([&] { cleared = standin::counterOf(*player, "clearStage"); });
    ASSERT_GE(cleared, 120);
    ASSERT_LT(cleared, 150);
    game.expectText(row(kJourney, 1, "txtName"), "活动期间征途次数达到10次");
    game.expectText(row(kJourney, 1, "txtComeToNeed"), fmt::format("{}/10", cleared));
    const Amount silver = model<RoleModel>().getResNum(ResType::SILBER);
    game.tap(row(kJourney, 1, "btn_get"), 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(kJourney, 1));
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 20000);
    game.expectText(row(kJourney, 1, "txtName"), "活动期间征途次数达到20次");

    // The next count is reached as stages are cleared, and is claimed from below the others.
    const std::string next = fmt::format("sys_limit_main/page{}/pnlTiao2@活动期间征途次数达到150次", kJourney);
    game.serve([&] { standin::countTask(*player, "clearStage", 150 - cleared); });
    game.expectText(row(kJourney, 1, "txtComeToNeed"), "150/20");
    for (int drag = 0; drag < 2; ++drag)
        game.drag(fmt::format("sys_limit_main/page{}/pnl_view", kJourney), {0, 600}, 0.5);
    game.tap(next + "/btn_get");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_TRUE(taken(kJourney, 7));
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 20000 + 140000);

    // The tab is badged until every count reached is claimed.
    EXPECT_TRUE(game.isShown(fmt::format("sys_limit_main/model{}/redDot", kJourney)));
    for (int drag = 0; drag < 2; ++drag)
        game.drag(fmt::format("sys_limit_main/page{}/pnl_view", kJourney), {0, -600}, 0.5);
    for (int claim = 0; claim < 5; ++claim) {
        game.wait(1);
        game.tap(row(kJourney, 1, "btn_get"));
        game.waitFor("pop_tips_goods_list");
        game.awaitReplies();
        viewMgr().closePopView();
    }
    for (int subId = 1; subId <= 7; ++subId) EXPECT_TRUE(taken(kJourney, subId)) << subId;
    game.waitForGone(fmt::format("sys_limit_main/model{}/redDot", kJourney));
}

// The gear, daofa and exclusive totals count the same recharges side by side, each claiming its own rows.
TEST_F(LimitedRecharge, OneRechargeReachesARowOnEachTotalsPageAndEachClaimsItsOwnOnce) {
    struct Page {
        int actId;
        std::string_view first;
        Amount need;
        int subId;
        bool moreToClaim;
    };
    const std::array<Page, 3> pages{{{20016, "累计充值1280元宝", 1280, 2, true},
                                     {20017, "累计充值1280元宝", 1280, 2, true},
                                     {20025, "累计充值3280元宝", 3280, 2, false}}};
    for (const Page& page : pages) {
        openTab(page.actId);
        game.expectText(row(page.actId, 1, "txtName"), page.first);
        game.expectText(row(page.actId, 1, "txtComeToNeed"), fmt::format("980/{}", page.need));
        EXPECT_FALSE(game.isShown(row(page.actId, 1, "btn_get"))) << page.actId;
    }
    game.serve([&] { standin::deliverCharge(*player, 5); });
    for (const Page& page : pages) {
        const std::string badge = fmt::format("sys_limit_main/model{}/redDot", page.actId);
        openTab(page.actId);
        EXPECT_TRUE(game.isShown(badge)) << page.actId;
        game.expectText(row(page.actId, 1, "txtComeToNeed"), fmt::format("{0}/{0}", page.need));
        game.tap(row(page.actId, 1, "btn_get"), 2);
        game.waitFor("pop_tips_goods_list");
        game.awaitReplies();
        viewMgr().closePopView();
        EXPECT_TRUE(taken(page.actId, page.subId)) << page.actId;
        game.wait(0.5);
        EXPECT_EQ(game.isShown(badge), page.moreToClaim) << page.actId;
    }
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), pages.size());
    EXPECT_FALSE(taken(20016, 3));
}

TEST_F(LimitedRecharge, ARefreshOfTheSoulHallCountsTowardsItsEvent) {
    constexpr int kSoulHall = 20007;
    openTab(kSoulHall);
    const std::string fifteen = fmt::format("sys_limit_main/page{}/pnlTiao2@刷新15次/txtComeToNeed", kSoulHall);
    game.expectText(fifteen, "12/15");
    ctrl<XiahunCtrl>().refresh();
    game.awaitReplies();
    game.expectText(fifteen, "13/15");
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

constexpr int kPowerRace = 20001;
constexpr int kStarRace = 20005;

class LimitedRace : public LimitedLogin {
protected:
    // The races are read at a power between the fifth and the sixth made-up player's, where the veteran ranks sixth,
    // on a screen opened afresh by each test.
    void SetUp() override {
        player = &game.enter("veteran");
        game.serve([&] { standin::changeRole(*player, {.fightPoint = 72825}); });
    }
    static std::string page(int actId) { return fmt::format("sys_limit_main/page{}", actId); }
    std::string claimRow(int actId, std::string_view title) const {
        return fmt::format("{}/pnlClaimRow@{}", page(actId), title);
    }
    void openRace(int actId) {
        game.tap("sys_main/btnXianShi");
        game.tap(fmt::format("sys_limit_main/model{}", actId));
        game.waitFor(page(actId) + "/pnlPlaceRow#1/txtName");
    }
};

TEST_F(LimitedRace, ThePowerRaceTakesAThresholdOnceAndATakenRowStaysTakenWhenThePowerFalls) {
    openRace(kPowerRace);
    game.expectText(page(kPowerRace) + "/pnlPlaceRow#1/txtName", "开服竞赛战力第1名奖励");
    // Sixth on the power ranking: the band of places 4 to 10 is the role's own.
    game.expectText(page(kPowerRace) + "/txtMyRank", "6");
    EXPECT_FALSE(game.isShown(page(kPowerRace) + "/pnlPlaceRow#1/imgMine"));
    game.drag(page(kPowerRace) + "/pnl_view", {0, 300}, 0.5);
    game.waitFor(page(kPowerRace) + "/pnlPlaceRow@第4-10名奖励/imgMine");

    game.serve([&] { standin::changeRole(*player, {.fightPoint = 160000}); });
    game.tap(page(kPowerRace) + "/btnTab2");
    game.expectText(page(kPowerRace) + "/pnlClaimRow#1/txtName", "战力达到10万可以领取");
    game.expectText(page(kPowerRace) + "/pnlClaimRow#1/txtComeToNeed", "160000/100000");
    EXPECT_FALSE(dynamic_cast<Widget&>(game.waitFor(claimRow(kPowerRace, "10万") + "/btn_get")).isGray());
    game.tap(claimRow(kPowerRace, "10万") + "/btn_get", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    // Taken, it goes below the rows still to take.
    game.expectText(page(kPowerRace) + "/pnlClaimRow#1/txtName", "战力达到15万可以领取");

    // A row not reached is sent all the same, and refused.
    game.tap(claimRow(kPowerRace, "20万") + "/btn_get");
    game.expectToast("条件尚未达成");

    // The power falls below both rows taken: they still read as taken, with no button to press.
    game.serve([&] { standin::changeRole(*player, {.fightPoint = 30000}); });
    game.tap(page(kPowerRace) + "/btnTab1");
    game.tap(page(kPowerRace) + "/btnTab2");
    for (int drag = 0; drag < 3; ++drag) game.drag(page(kPowerRace) + "/pnl_view", {0, 400}, 0.5);
    for (const char* taken : {"战力达到5万", "战力达到10万"}) {
        SCOPED_TRACE(taken);
        game.waitFor(claimRow(kPowerRace, taken) + "/imageAlready");
        EXPECT_FALSE(game.isShown(claimRow(kPowerRace, taken) + "/btn_get"));
    }
}

TEST_F(LimitedRace, ThePowerRankingDrawsOnlyThePowerListAndTheRaceCloseItsRowsWhenPlayEnds) {
    openRace(kPowerRace);
    // The ranking answers late: the popup waits for it, then lists the first nine.
    game.server().setSilent(true);
    game.tap(page(kPowerRace) + "/btnRank");
    game.waitFor("pop_openserver_rank");
    game.wait(2);
    EXPECT_FALSE(game.isShown("pop_openserver_rank/pnlTiao1"));
    game.server().setSilent(false);
    game.expectText("pop_openserver_rank/pnlTiao1#1/txtTitle", "太虚子", 8);
    game.expectText("pop_openserver_rank/txtRankMain", "6");
    const std::string first = game.textOf("pop_openserver_rank/pnlTiao1#1/txtFightPoint");
    // Another ranking arrives while it is shown: it keeps to the power list.
    ctrl<RankCtrl>().getRankList(RankType::ROLE_LEVEL);
    game.awaitReplies();
    game.wait(0.5);
    EXPECT_EQ(game.textOf("pop_openserver_rank/pnlTiao1#1/txtFightPoint"), first);
    game.expectText("pop_openserver_rank/txtRankMain", "6");
    game.tap("pop_openserver_rank/btnClose");

    // Play is over a day before the event ends: the count reads as ended and the thresholds as closed.
    const std::int64_t now = serverTime().getTime();
    game.serve([&] { standin::configure(*player, kPowerRace, now - 4 * kSecondsPerDay, now + 3600); });
    game.tap(page(kPowerRace) + "/btnTab2");
    game.expectText(page(kPowerRace) + "/txtTime", "已结束");
    game.waitFor(page(kPowerRace) + "/pnlClaimRow#1/imgOver");
    EXPECT_FALSE(game.isShown(page(kPowerRace) + "/pnlClaimRow#1/btn_get"));

    game.serve([&] { standin::endLimited(*player, kPowerRace); });
    game.waitFor(page(kPowerRace) + "/txtEnded");
    EXPECT_FALSE(game.isShown(page(kPowerRace) + "/pnlClaimRow"));
}

TEST_F(LimitedRace, RowsOfTheWrongShapeFromTheServerAreLeftOut) {
    const std::int64_t now = serverTime().getTime();
    // A band of one place given as a number, a band the wrong way round, a threshold without its power.
    game.serve([&] {
        standin::configure(*player, kPowerRace, now - kSecondsPerDay, now + 3 * kSecondsPerDay,
                           "return {[-1] = {subId = -1, actType = 2, advanceSend = 24},"
                           "[1] = {subId = 1, params = 50000, reward1 = 100001, count1 = 5000},"
                           "[2] = {subId = 2, params = 'much', reward1 = 100001, count1 = 9000},"
                           "[101] = {subId = 101, params = {1, 1}, reward1 = 100002, count1 = 100},"
                           "[102] = {subId = 102, params = 2, reward1 = 100002, count1 = 90},"
                           "[103] = {subId = 103, params = {9, 3}, reward1 = 100002, count1 = 80}}");
    });
    openRace(kPowerRace);
    const std::string shown = game.textOf(page(kPowerRace));
    EXPECT_TRUE(game.shows(page(kPowerRace), "开服竞赛战力第1名奖励")) << shown;
    EXPECT_FALSE(game.shows(page(kPowerRace), "第2名")) << shown;
    EXPECT_FALSE(game.shows(page(kPowerRace), "第9-3名")) << shown;
    game.tap(page(kPowerRace) + "/btnTab2");
    game.expectText(page(kPowerRace) + "/pnlClaimRow#1/txtName", "战力达到5万可以领取");
    EXPECT_FALSE(game.isShown(page(kPowerRace) + "/pnlClaimRow#2"));
}

TEST_F(LimitedRace, TheStarRaceTakesAMetGoalAsTheTowerStarsComeInAndItsRankingSwitchesLists) {
    openRace(kStarRace);
    game.expectText(page(kStarRace) + "/txtMyRank", "6");
    game.tap(page(kStarRace) + "/btnTab2");
    game.expectText(page(kStarRace) + "/pnlClaimRow#1/txtName", "十绝阵累计获得20星");
    game.expectText(page(kStarRace) + "/pnlClaimRow#1/txtReward", "x");
    game.tap(claimRow(kStarRace, "20星") + "/btn_get", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(kStarRace, 2));
    game.expectText(page(kStarRace) + "/pnlClaimRow#1/txtName", "十绝阵累计获得30星");
    // A goal still short is sent all the same, and refused.
    EXPECT_TRUE(dynamic_cast<Widget&>(game.waitFor(claimRow(kStarRace, "45星") + "/btn_get")).isGray());
    game.tap(claimRow(kStarRace, "45星") + "/btn_get");
    game.expectToast("条件尚未达成");

    // Ten more stars in the tower: the goal of 45 is met, and goes above those still short.
    game.serve([&] { standin::countTask(*player, "towerStars", 10); });
    game.expectText(claimRow(kStarRace, "45星") + "/txtComeToNeed", "46/45");
    EXPECT_FALSE(dynamic_cast<Widget&>(game.waitFor(claimRow(kStarRace, "45星") + "/btn_get")).isGray());

    // The popup shows the ranking the page fetched on entering.
    game.tap(page(kStarRace) + "/btnRank");
    game.expectText("pop_ten_rank/lblTile", "总星数榜");
    game.expectText("pop_ten_rank/txtMyRank", "6");
    game.expectText("pop_ten_rank/txtLevel", "36");
    game.tap("pop_ten_rank/btnRank");
    game.expectText("pop_ten_rank/lblTile", "昨日十绝榜");
    game.expectText("pop_ten_rank/txtMyRank", "未上榜");
    game.expectText("pop_ten_rank/txtLevel", "未闯关");
    game.expectText("pop_ten_rank/pnlTiao1#1/txtDays", "连续进榜");
    game.tap("pop_ten_rank/btnRank");
    game.expectText("pop_ten_rank/lblTile", "总星数榜");
    game.expectText("pop_ten_rank/txtRank", "昨日十绝榜");
    game.tap("pop_ten_rank/btnClose");

    // After play the goals still stand; only the count has ended.
    const std::int64_t now = serverTime().getTime();
    game.serve([&] { standin::configure(*player, kStarRace, now - 4 * kSecondsPerDay, now + 3600); });
    game.tap(page(kStarRace) + "/btnTab1");
    game.tap(page(kStarRace) + "/btnTab2");
    game.expectText(page(kStarRace) + "/txtTime", "已结束");
    EXPECT_TRUE(game.isShown(claimRow(kStarRace, "30星") + "/btn_get"));
}

// The account's role on another server, made first and with the same name and stars, is not on this server's list.
TEST(LimitedRaceOfAServer, TheStarRankingHoldsOnlyTheRolesOfTheServer) {
    Game game;
    game.server().run([] { service<standin::GameServer>().role("veteran", standin::kHomeServerId - 1); });
    game.enter("veteran");
    game.tap("sys_main/btnXianShi");
    game.tap(fmt::format("sys_limit_main/model{}", kStarRace));
    const std::string page = fmt::format("sys_limit_main/page{}", kStarRace);
    game.waitFor(page + "/pnlPlaceRow#1/txtName");
    game.expectText(page + "/txtMyRank", "6");
    game.tap(page + "/btnRank");
    game.expectText("pop_ten_rank/txtMyRank", "6");
    const std::string name = model<RoleModel>().getName();
    EXPECT_EQ(std::ranges::count_if(*model<RankModel>().getActRankList().starList,
                                    [&](const auto& row) { return *row.playerData->nickname == name; }),
              1);
}

class LimitedSevenDay : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnQiTian");
        game.waitFor("sys_sevenday/pnlEntry#1/txtDesc");
    }
    static std::string entry(std::string_view title, std::string_view child) {
        return fmt::format("sys_sevenday/pnlEntry@{}/{}", title, child);
    }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(LimitedSevenDay, OnDayThreeATaskMetByPushesIsTakenTheChestOpensAndTheDiscountIsBought) {
    game.expectText("sys_sevenday/txtDayDesc", "装备养成");
    game.expectText("sys_sevenday/btn1", "每日福利");
    // A later day is not open yet.
    game.tap("sys_sevenday/btnSelect5");
    game.expectToast("活动暂未开启");
    game.expectText("sys_sevenday/txtDayDesc", "装备养成");
    game.expectText("sys_sevenday/txtScore", "20/100");
    // Today's reward and its discount wait: their pages and the day say so.
    EXPECT_TRUE(game.isShown("sys_sevenday/btn1/redDot"));
    EXPECT_TRUE(game.isShown("sys_sevenday/btn4/redDot"));
    EXPECT_TRUE(game.isShown("sys_sevenday/btnSelect3/redDot"));
    // The main screen's button holds no chest yet, only the days that lead to it.
    const RedDot& button = redDots().node(redDots().idOf("sys_main", "btnQiTian"));
    const auto litDays = [] {
        int lit = 0;
        // What the days gave it, counted as the tree counts.
        for (int day = 1; day <= 7; ++day)
            lit += redDots().node(redDots().idOf("sys_sevenday", fmt::format("btnSelect{}", day))).count();
        return lit;
    };
    EXPECT_EQ(button.count(), litDays());

    // The day's reward, taken once however fast the taps: the score rises and the second chest is ready.
    game.tap(entry("第3天登录可领取", "btnGet"), 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    game.expectText("sys_sevenday/txtScore", "30/100");
    game.waitFor(entry("第3天登录可领取", "imgDone"));
    game.waitForGone("sys_sevenday/btn1/redDot");

    // A task of the second tab is short, until the campaign's count comes in.
    game.tap("sys_sevenday/btn2");
    game.waitFor(entry("十绝斗争目标2", "btnGo"));
    game.expectText(entry("十绝斗争目标2", "txtProgress"), "(122/180)");
    game.serve([&] { standin::countTask(*player, "clearStage", 60); });
    game.tap(entry("十绝斗争目标2", "btnGet"));
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    game.expectText("sys_sevenday/txtScore", "40/100");
    EXPECT_TRUE(redDots().isLit(redDots().idOf("sys_main", "btnQiTian")));
    // The chest of 40 opens from its panel.
    game.tap("sys_sevenday/btnChest2");
    game.expectText("sys_sevenday/txtChestScore", "40/40");
    game.tap("sys_sevenday/btnPanelGet");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_FALSE(game.isShown("sys_sevenday/pnlReward"));
    EXPECT_EQ(button.count(), litDays()) << "the chest taken, only the days are left";

    // The day's discount: asked first, then bought once; the quota left falls with it. Looked at, its dot goes out.
    game.tap("sys_sevenday/btn4");
    game.waitForGone("sys_sevenday/btn4/redDot");
    game.expectText("sys_sevenday/txtQuota", "(剩余");
    const std::string before = game.textOf("sys_sevenday/txtQuota");
    game.tap("sys_sevenday/btnBuy");
    game.waitFor("pop_two_btn");
    game.tap("pop_two_btn/btnRight");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    game.waitFor("sys_sevenday/imgBought");
    EXPECT_FALSE(game.isShown("sys_sevenday/btnBuy"));
    EXPECT_NE(game.textOf("sys_sevenday/txtQuota"), before);
}

// Each load of the window asks for the seven days' quotas: once when it opens, and again with each state it is sent.
TEST_F(LimitedSevenDay, AnOpeningAsksForEachDaysQuotaOnceAndAStatePushAsksAgain) {
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::getAct20003BuyNum), 7u);
    game.tap(entry("第3天登录可领取", "btnGet"));
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::getAct20003BuyNum), 14u);
}

TEST_F(LimitedSevenDay, TheShowcaseNamesTheDisciplesToChooseFromAndItsButtonClosesIt) {
    game.tap("sys_sevenday/btnShowcase");
    game.waitFor("sys_sevenday/pnlReward");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(game.textOf(fmt::format("sys_sevenday/txtChoice{}", i)).empty()) << i;
        EXPECT_FALSE(game.isShown(fmt::format("sys_sevenday/checkBox{}", i))) << i;
    }
    game.expectText("sys_sevenday/btnPanelGet", "确  定");
    game.tap("sys_sevenday/btnPanelGet");
    game.waitForGone("sys_sevenday/pnlReward");
    EXPECT_TRUE(game.isShown("sys_sevenday/pnlPages"));
}

TEST(LimitedMonth, TheHalfMonthBuysItsGoodsThroughThePanelAndCountsItsServerDays) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnQingDian");
    game.waitFor("sys_month_celebration/pnlEntry#1/txtDesc");
    game.expectText("sys_month_celebration/txtTitle", "半月庆典");
    const auto entry = [](std::string_view title, std::string_view child) {
        return fmt::format("sys_month_celebration/pnlEntry@{}/{}", title, child);
    };
    // Day 2 of the second week: the day's login reward counts server days, 9 of 9.
    game.expectText(entry("第2天登录可领取", "txtProgress"), "(9/9)");
    EXPECT_TRUE(game.isShown("sys_month_celebration/btn1/redDot"));
    EXPECT_TRUE(game.isShown("sys_month_celebration/btnSelect2/redDot"));
    game.tap("sys_month_celebration/btnSelect3");
    game.expectToast("活动暂未开启");
    game.tap(entry("第2天登录可领取", "btnGet"), 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    game.expectText("sys_month_celebration/txtScore", "20/100");
    game.waitForGone("sys_month_celebration/btn1/redDot");
    // The goods of the fourth tab: their price, then the panel that buys them.
    game.tap("sys_month_celebration/btn4");
    game.expectText(entry("折扣贩售", "txtDiscountTag"), "4折");
    game.tap(entry("折扣贩售", "btnGet"));
    game.waitFor("sys_month_celebration/pnlBuyFace");
    game.expectText("sys_month_celebration/txtBuyPrice", "240000");
    game.tap("sys_month_celebration/btnPanelGet");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 2u);
    game.waitFor(entry("折扣贩售", "imgDoneBuy"));
    EXPECT_FALSE(game.isShown("sys_month_celebration/pnlReward"));
}

TEST(LimitedDiscount, AGoodBoughtUpElsewhereIsRefusedWithItsReasonAndCostsNothing) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("sys_main/btnXianShZheKou");
    game.expectText("sys_limit_discount/pnlGood1/txtName", "极品精炼石");
    // Today's two were bought on another device while this screen still offers them.
    game.serve([&] { standin::recordPurchases(player, 1100002, 2); });
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    const Amount stones = model<BagModel>().getGoodsCountById(GoodsId(111004));
    game.tap("sys_limit_discount/pnlGood1/btnBuy");
    game.tap("pop_common_good_buy/btnSure", 2);
    game.expectToast(errmsg(RoleShopError::buyCountLimit));
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 1u);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(111004)), stones);
    game.expectText("sys_limit_discount/txtProgress", "80/100");
}

TEST(LimitedDiscount, PurchasesFillTheBarToABonusThatCountsDownAndEndsInTheRewardCentre) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("sys_main/btnXianShZheKou");
    game.waitFor("sys_limit_discount/pnlGood1/btnBuy");
    game.expectText("sys_limit_discount/txtProgress", "80/100");
    // The best goods first, with their discount.
    game.expectText("sys_limit_discount/pnlGood1/txtName", "极品精炼石");
    game.expectText("sys_limit_discount/pnlGood1/txtDiscount", "5折");
    game.expectText("sys_limit_discount/pnlGood1/txtOldPrice", "600");
    // A good at its own price shows that price alone.
    game.expectText("sys_limit_discount/pnlGood6/txtName", "洗髓丹");
    EXPECT_FALSE(game.isShown("sys_limit_discount/pnlGood6/txtOldPrice"));
    EXPECT_FALSE(game.isShown("sys_limit_discount/pnlGood6/txtDiscount"));
    game.tap("sys_limit_discount/btnBonus");
    game.expectToast("上仙购买进度满时才会获得充值优惠哦！");
    for (const auto& [goods, reached] : {std::pair("pnlGood1", "90/100"), std::pair("pnlGood2", "100/100")}) {
        game.tap(fmt::format("sys_limit_discount/{}/btnBuy", goods));
        game.waitFor("pop_common_good_buy");
        game.tap("pop_common_good_buy/btnSure", 2);
        game.waitFor("pop_tips_goods");
        game.awaitReplies();
        viewMgr().closePopView();
        game.expectText("sys_limit_discount/txtProgress", reached);
    }
    game.expectText("sys_limit_discount/txtProgress", "100/100");
    game.tap("sys_limit_discount/btnBonus");
    game.waitFor("sys_limit_discount/pnlBonus");
    game.expectText("sys_limit_discount/txtAmount", "98元");
    game.expectText("sys_limit_discount/txtBonusTime", "11时59分");
    game.clock().advance(12 * 3600);
    game.wait(1.5);
    game.expectText("sys_limit_discount/txtBonusTime", "已结束");
    // The bonus runs out: its yuanbao have gone to the reward centre, and the bar starts again.
    game.serve([&] { standin::endDiscountBonus(player); });
    game.expectToast("上仙,已将额外返利的元宝发送到领奖中心");
    game.expectText("sys_limit_discount/txtProgress", "0/100");
    game.waitFor("sys_limit_discount/pnlNoBonus");
}

class LimitedGodRoad : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        // While the seven days run the celebration opens on them, and their tab leads to the road.
        game.tap("sys_main/btnCelebration");
        game.tap("sys_new_sever_celebration/pnlPage1/btnTag2");
        game.waitFor(task(1, "txtDes"));
    }
    static std::string task(int place, std::string_view child) {
        return fmt::format("sys_new_sever_celebration/pnlModel#{}/{}", place, child);
    }
    static std::string road(std::string_view child) { return fmt::format("sys_new_sever_celebration/{}", child); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(LimitedGodRoad, ATitlesTasksAreClaimedOnceTheBoxesOpenWithTheTitlesPassedAndThePagesTurn) {
    // The first title still has rewards: the road opens on its page, its claimable tasks first, the taken ones last.
    game.expectText(road("itemLv_1/txtLv"), "10");
    game.expectText(task(1, "txtDes"), "斗法挑战10次");
    game.expectText(task(3, "txtDes"), "斗法挑战5次");
    EXPECT_TRUE(game.isShown(task(3, "img_done")));
    EXPECT_FALSE(game.isShown(road("btnLeft/img1")));
    game.expectText(road("pnlTop/txtPercent"), "11/6");
    // The main screen's button is lit while rewards wait.
    EXPECT_TRUE(redDots().isLit(redDots().idOf("sys_main", "btnCelebration2")));

    game.tap(task(1, "btn_get"), 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    // The claimed task joins the others at the end, the last claimed first.
    game.expectText(task(1, "txtDes"), "斗法挑战15次");
    game.expectText(task(2, "txtDes"), "斗法挑战3次");
    game.drag(road("pnlC"), {0, 300}, 1);
    game.waitFor(road("pnlModel@斗法挑战10次/img_done"));
    game.drag(road("pnlC"), {0, -300}, 1);

    // A box already opened shows its rewards; the next one, passed, is claimed at a tap, once however stalled.
    game.tap(road("treasure_1"));
    game.waitFor(road("pnlRewar/img_done"));
    game.expectText(road("pnlRewar/txtPercent"), "11/3");
    game.tap(road("pnlRewar/btnClose"));
    game.server().setSilent(true);
    game.tap(road("treasure_2"), 2);
    game.wait(7);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 2u);
    game.expectText(road("pnlTop/txtPercent"), "11/9");

    // The last page: the title past the role's level is locked and tells where it opens.
    game.tap(road("btnRight"));
    game.expectText(road("itemLv_1/txtLv"), "26");
    game.tap(road("btnRight"));
    game.expectText(road("itemLv_6/txtLv"), "55");
    EXPECT_FALSE(game.isShown(road("btnRight/img1")));
    game.tap(road("itemLv_6"));
    game.expectText(road("pnlTips/pnl2/txtLv"), "55级");
    game.expectText(road("pnlTips/pnl2/txtDesc"), "仙缘阵");
    // A reached title lists its own tasks.
    game.tap(road("itemLv_1"));
    game.expectText(task(1, "txtDes"), "入世修行3次");
    game.wait(5.5);
    EXPECT_FALSE(game.isShown(road("pnlTips")));
}

TEST_F(LimitedGodRoad, TheServersRowsChangeNothingAndAnEndedRoadOffersNothing) {
    const std::int64_t now = serverTime().getTime();
    // The road reads its own table only, and a state for a row it does not know is passed over.
    game.serve([&] {
        standin::configure(*player, 10017, now - kSecondsPerDay, now + kSecondsPerDay,
                           "return {[1] = {subId = 1, type = 1, params = 'soon', desc = '假'}}");
        player->push(M_Activity::synSubData,
                     {.actId = 10017, .subList = {{777, {.subId = 777, .finish = false, .complete = true}}}});
    });
    game.wait(0.5);
    game.expectText(road("itemLv_1/txtLv"), "10");
    game.expectText(task(1, "txtDes"), "斗法挑战10次");
    game.serve([&] { standin::hideDaily(*player, 10017); });
    game.waitFor(road("txtEnded"), 3);
    EXPECT_FALSE(game.isShown(road("pnlEvent")));
}

// Wherever the role's level puts its head on page 1 of the road, on every shape: between two titles, on the road to
// the next page, or on its own title, the head stands where its rules put it and lies over no other title, nor over an
// arrow.
TEST(GodRoadShapes, TheRolesHeadOnTheRoadLiesClearOfTheTitlesBesideItAndOfTheArrows) {
    struct Place {
        int level;
        std::string spot;  // What the head is centred on.
        int on;            // The title it sits on, or 0 for the road.
    };
    const std::vector<Place> places{
        {14, "imgLu3_1", 0}, {22, "imgLu5_2", 0}, {25, "imgLuNext", 0}, {24, "itemLv_6", 6}};
    const auto road = [](std::string_view child) { return fmt::format("sys_new_sever_celebration/{}", child); };
    forEachShape([&](Game& game) {
        standin::Player& player = game.enter("veteran");
        for (const Place& place : places) {
            SCOPED_TRACE(fmt::format("level {}", place.level));
            game.serve([&] { standin::changeRole(player, {.level = place.level}); });
            game.tap("sys_main/btnCelebration");
            game.tap("sys_new_sever_celebration/pnlPage1/btnTag2");
            game.expectText(road("itemLv_1/txtLv"), "10");
            game.wait(0.5);
            const Rect head = game.waitFor(road("pnlRole")).getWorldBox();
            const Vec2 spot = game.waitFor(road(place.spot)).getWorldBox().center();
            EXPECT_NEAR(head.center().x, spot.x, 0.5f) << "the head is not on " << place.spot;
            EXPECT_NEAR(head.center().y, spot.y, 0.5f) << "the head is not on " << place.spot;
            EXPECT_NEAR(head.width, place.on ? 56.f : 56.f * 0.65f, 0.5f);
            for (int n = 1; n <= kRoadTitlesPerPage; ++n) {
                const std::string item = road(fmt::format("itemLv_{}", n));
                if (n == place.on || !game.isShown(item)) continue;
                const Rect title = game.waitFor(item).getWorldBox();
                EXPECT_FALSE(head.intersects(title))
                    << "the head at x " << head.minX() << ".." << head.maxX() << ", y " << head.minY() << ".."
                    << head.maxY() << " lies over itemLv_" << n << " at x " << title.minX() << ".." << title.maxX()
                    << ", y " << title.minY() << ".." << title.maxY();
            }
            for (const char* arrow : {"btnLeft/img1", "btnRight/img1"}) {
                if (!game.isShown(road(arrow))) continue;
                const Rect box = game.waitFor(road(arrow)).getWorldBox();
                EXPECT_FALSE(head.intersects(box))
                    << "the head at x " << head.minX() << ".." << head.maxX() << ", y " << head.minY() << ".."
                    << head.maxY() << " lies over " << arrow << " at x " << box.minX() << ".." << box.maxX() << ", y "
                    << box.minY() << ".." << box.maxY();
            }
            viewMgr().closeUI("sys_new_sever_celebration");
            game.waitForGone("sys_new_sever_celebration");
        }
    });
}

class LimitedNewServer : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnCelebration");
        game.waitFor(row("装备强化到44级", "btnGet"));
    }
    static std::string page(std::string_view child) {
        return fmt::format("sys_new_sever_celebration/pnlPage1/{}", child);
    }
    static std::string row(std::string_view desc, std::string_view child) {
        return page(fmt::format("pnlRow@{}/{}", desc, child));
    }
    void takeGoods() {
        game.waitFor("pop_tips_goods");
        game.awaitReplies();
        viewMgr().closePopView();
    }
    float bar() { return static_cast<LoadingBar&>(game.waitFor(page("barChest"))).getPercent(); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(LimitedNewServer, OnDayThreeTheTasksAreTakenPushesMeetTheRestAndTheThirdChestOpens) {
    // The third day: only today's tab is open, the first two chests are opened and today counts one of six.
    EXPECT_TRUE(redDots().isLit(redDots().idOf("sys_main", "btnCelebration")));
    EXPECT_TRUE(game.isShown("sys_new_sever_celebration/pnlPage1"));
    EXPECT_FALSE(game.isShown("sys_new_sever_celebration/pnlPage2"));
    game.tap(page("btnDay5"));
    game.expectToast("活动暂未开启");
    game.tap(page("btnDay1"));
    game.expectToast("该日任务已结束");
    game.expectText(page("btnDay3/txtDesc"), "道法心经");
    EXPECT_FALSE(game.isShown(page("btnDay5/txtDesc")));
    EXPECT_TRUE(game.isShown(page("btnDay5/imgLock")));
    game.expectText(row("通关征途第7章", "txtProgress"), "(122/140)");
    EXPECT_TRUE(game.isShown(row("通关征途第7章", "btnGo")));
    EXPECT_FLOAT_EQ(bar(), 27 + 13 * 0.16f);
    EXPECT_THAT(game.textOf(page("txtTime")), testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}"));

    // A met task, taken once however fast the taps, goes to the end with its mark.
    game.tap(row("装备强化到44级", "btnGet"), 2);
    takeGoods();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(taken(20028, 30105));
    game.expectText(page("pnlRow#1/txtDesc"), "通关征途第7章");
    game.drag(page("pnlDayList3"), {0, 400}, 1);
    game.waitFor(row("装备强化到44级", "imgDone"));
    game.drag(page("pnlDayList3"), {0, -400}, 1);

    // The next chest is not ready: its panel says how far today is.
    game.tap(page("btnChest3"));
    game.expectText(page("txtChestCount"), "1/6");
    EXPECT_TRUE(game.isShown(page("btnPanelOk")));
    game.tap(page("btnPanelOk"));

    // The role's counters meet the other tasks; each is taken, and the chest lights and opens at a tap.
    game.serve([&] {
        standin::countTask(*player, "clearStage", 18);
        standin::countTask(*player, "drawDisciple", 6);
        standin::countTask(*player, "levelUpDisciple", 50);
        standin::countTask(*player, "argueWin", 18);
        standin::reachTask(*player, "fightPoint", 300000);
    });
    for (const std::string_view desc :
         {"通关征途第7章", "有1个SSR上阵道友", "战力达到300000", "道友升到50级", "斗法胜利18次"}) {
        game.wait(0.5);
        game.tap(row(desc, "btnGet"));
        takeGoods();
    }
    EXPECT_FLOAT_EQ(bar(), 40);
    EXPECT_TRUE(game.isShown(page("btnChest3/redDot")));
    // However long the server takes, the chest is asked for once.
    game.wait(0.5);
    game.server().setSilent(true);
    game.tap(page("btnChest3"), 2);
    game.wait(4);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 7u);
    EXPECT_TRUE(taken(20028, 1003));
    EXPECT_FLOAT_EQ(bar(), 54);
    game.tap(page("btnChest3"));
    EXPECT_TRUE(game.isShown(page("imgPanelDone")));
    game.tap(page("btnPanelClose"));

    // The tab of the road leads to it and back.
    game.tap(page("btnTag2"));
    EXPECT_TRUE(game.isShown("sys_new_sever_celebration/pnlPage2"));
    game.tap("sys_new_sever_celebration/pnlPage2/btnTag1");
    EXPECT_TRUE(game.isShown("sys_new_sever_celebration/pnlPage1"));
}

TEST_F(LimitedNewServer, TheLastDaysLoginRewardIsChosenOnceAndAnEndedEventOffersNothing) {
    game.serve([&] { standin::sevenNewDayCome(*player, 7); });
    // The day changes under the page: the former day stays chosen, now past, until today's tab is tapped.
    game.wait(0.5);
    EXPECT_TRUE(game.isShown(page("btnDay3/imgSelect")));
    EXPECT_FALSE(game.isShown(page("btnDay7/imgLock")));
    game.tap(page("btnDay7"));
    game.waitFor(row("服务器7天内登录", "btnGet"));
    game.expectText(page("pnlRow#1/txtDesc"), "服务器7天内登录");
    game.tap(row("服务器7天内登录", "btnGet"));
    // Nothing is chosen yet: the claim waits.
    game.waitFor(page("pnlChoiceFace"));
    game.expectText(page("txtChoice1"), "裴无咎");
    EXPECT_FALSE(static_cast<Widget&>(game.waitFor(page("btnPanelGet"))).isTouchEnabled());
    game.tap(page("checkBox2"));
    game.tap(page("btnPanelGet"), 2);
    takeGoods();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_TRUE(model<ActivityModel>().getLimitDataById(20028)->subList->contains(70107));
    game.expectText(page("pnlRow#1/txtDesc"), "通关征途第15章");

    // Numbers out of their range are held within it: the last day, every chest opened.
    game.serve([&] {
        player->push(M_Activity::synLimitTimeData, {.actId = 20028, .extraData = std::vector<std::int64_t>{99, -3}});
    });
    game.wait(0.5);
    EXPECT_FALSE(game.isShown(page("btnDay7/imgLock")));
    EXPECT_LT(bar(), 13);
    game.serve([&] {
        player->push(M_Activity::synLimitTimeData, {.actId = 20028, .extraData = std::vector<std::int64_t>{7, 40}});
    });
    game.wait(0.5);
    EXPECT_FLOAT_EQ(bar(), 95);

    // The end of the event leaves nothing to press.
    game.serve([&] { standin::endLimited(*player, 20028); });
    game.waitFor(page("txtEnded"), 3);
    EXPECT_FALSE(game.isShown(page("pnlEvent")));
}

class LimitedDailyGodRoad : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnRiCang");
        game.tap("sys_daily_main/model10010");
        game.waitFor(row(1, "pnlName"));
    }
    static std::string page(std::string_view child) { return fmt::format("sys_daily_main/page10010/{}", child); }
    static std::string row(int place, std::string_view child) {
        return page(fmt::format("pnlTiao#{}/{}", place, child));
    }
    bool touchable(std::string_view target) { return static_cast<Widget&>(game.waitFor(target)).isTouchEnabled(); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(LimitedDailyGodRoad, ThePageOfTheRolesLevelListsItsTasksFirstClaimsThemOnceAndSellsItsGoods) {
    // The last page the role has reached, its met tasks first, then the one under way, then the goods.
    game.expectText(page("pnl_view/pnlTiao#1/pnlName"), "活动期间征途次数达到20次(20/20)");
    game.expectText(row(3, "pnlName"), "活动期间征途次数达到180次(122/180)");
    EXPECT_TRUE(game.isShown(row(3, "btn_go")));
    game.expectText(row(4, "pnlName"), "银两");
    game.expectText(row(4, "lblSaleOff"), "3折");
    game.expectText(row(4, "lblPrice"), "60");
    EXPECT_TRUE(touchable(page("btnRight")));
    EXPECT_TRUE(touchable(page("pnlLeft")));
    // An earlier page still holds a task to claim: the left arrow says so.
    EXPECT_TRUE(redDots().isLit(subDotId(2025, 1)));
    EXPECT_TRUE(game.isShown(page("btnLeft/redDot")));
    EXPECT_FALSE(game.isShown(page("btnRight/redDot")));

    game.tap(row(1, "btn_get"), 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    // The claimed task goes below the goods, with its mark.
    game.expectText(row(1, "pnlName"), "活动期间征途次数达到40次(40/40)");
    game.expectText(row(4, "lblUsed"), "已领取");

    // The goods are bought through their popup, once however fast the taps.
    game.tap(row(3, "btn_Buy"));
    game.waitFor("pop_godroad_confirm");
    game.expectText("pop_godroad_confirm/lblPrice", "60");
    game.tap("pop_godroad_confirm/btnSure", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 2u);
    game.expectText(row(4, "lblUsed"), "已购买");
    EXPECT_TRUE(game.isShown(row(4, "imageUsed")));

    // The next card is a page still locked: it says when it opens, and the road ends there. Both arrows stand on
    // the page, and the tap turns the road's card, not the hub's page.
    const Rect shown = game.waitFor("sys_daily_main/page10010").getWorldBox();
    for (const char* arrow : {"btnLeft", "btnRight"}) {
        const Rect box = game.waitFor(page(arrow)).getWorldBox();
        EXPECT_TRUE(shown.contains(box.origin()) && shown.contains({box.maxX(), box.maxY()})) << arrow;
    }
    game.tap(page("btnRight"));
    game.waitFor(page("pnl_di"));
    game.expectText(page("lblSysName"), "仙缘阵");
    game.expectText(page("lblTip"), "达到55级将开启");
    game.wait(0.5);
    EXPECT_EQ(game.waitFor("sys_daily_main/page10010").getWorldBox(), shown);
    EXPECT_FALSE(touchable(page("btnRight")));
    EXPECT_FALSE(touchable(page("pnlRight")));
    EXPECT_TRUE(touchable(page("btnLeft")));
    // Back past the role's page, the one before counts down its own hours.
    game.tap(page("btnLeft"));
    game.wait(0.5);
    game.tap(page("btnLeft"));
    game.wait(0.5);
    game.expectText(page("pnlTiao#1/pnlName"), "活动期间征途次数达到40次(40/40)");
    EXPECT_THAT(game.textOf(page("pnlItem#2/lblT")), testing::StartsWith("49:0"));
    // Its hours run out on the clock: the card says that its page is over.
    game.clock().advance(50 * 3600);
    game.wait(1.5);
    game.expectText(page("pnlItem#2/lblT"), "已结束");
}

TEST_F(LimitedDailyGodRoad, GoodsBeyondTheRolesYuanbaoAskForARechargeAndSendNothing) {
    game.serve([&] { standin::changeResources(*player, {{GoodsId(100002), -19990}}); });
    game.tap(page("btnLeft"));
    game.wait(0.5);
    game.tap(page("pnlTiao@极品精炼石/btn_Buy"));
    game.waitFor("pop_godroad_confirm");
    game.expectText("pop_godroad_confirm/lblPrice", "980");
    game.tap("pop_godroad_confirm/btnSure");
    game.waitFor("pop_two_btn");
    EXPECT_TRUE(game.isShown("pop_godroad_confirm"));
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
}

TEST(LimitedBigPacks, ACumulativeTierShowsWhatIsMissingIsEarnedByARechargeAndIsClaimedOnce) {
    Game game;
    game.enter("veteran");
    // New in this run: the button is lit before anything can be claimed.
    EXPECT_TRUE(redDots().isLit(redDots().idOf("sys_main", "btnEquipLB")));
    game.tap("sys_main/btnEquipLB");
    game.waitFor("sys_equip_bigpacks/btnJump");
    EXPECT_FALSE(redDots().isLit(redDots().idOf("sys_main", "btnEquipLB")));
    game.expectText("sys_equip_bigpacks/lblAt", "198");
    game.expectText("sys_equip_bigpacks/lblRecharge", "当前充值: 0/198");
    game.expectText("sys_equip_bigpacks/lblMoney", "198元");
    EXPECT_FALSE(game.isShown("sys_equip_bigpacks/btnCharge"));
    EXPECT_THAT(game.textOf("sys_equip_bigpacks/lblTime"), testing::StartsWith("活动截止时间: 03天 04:0"));

    game.tap("sys_equip_bigpacks/btnJump");
    game.scrollUntilShown("sys_recharge/pnlGoods", "sys_recharge/pnlCell2@1280元宝");
    // Two recharges of 128 yuan pass the tier's 198.
    for (int paid = 0; paid < 2; ++paid) {
        game.tap("sys_recharge/pnlCell2@1280元宝");
        game.awaitReplies();
        game.wait(1);
    }
    game.tap("sys_recharge/btnClose");
    game.waitForGone("sys_recharge");
    game.waitFor("sys_equip_bigpacks/btnGet");
    EXPECT_TRUE(redDots().isLit(redDots().idOf("sys_main", "btnEquipLB")));
    game.tap("sys_equip_bigpacks/btnGet", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    game.waitFor("sys_equip_bigpacks/imgComplete");
    EXPECT_TRUE(taken(20027, 1));
    // The top tier is still far.
    game.tap("sys_equip_bigpacks/btn3");
    game.expectText("sys_equip_bigpacks/lblMoney", "648元");
    game.expectText("sys_equip_bigpacks/lblAt", "392");
}

TEST(LimitedBigPacks, ASingleTierIsBoughtByItsOwnProductAndTheArrowsStopAtTheEnds) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("sys_main/btnDaoFaLB");
    // The first tier was bought: it waits to be claimed.
    game.waitFor("sys_daofa_bigpacks/btnGet");
    EXPECT_TRUE(game.isShown("sys_daofa_bigpacks/btn1/redDot"));
    game.tap("sys_daofa_bigpacks/btnLeft");
    game.expectText("sys_daofa_bigpacks/lblMoney", "198元");
    game.tap("sys_daofa_bigpacks/btnRight");
    game.expectText("sys_daofa_bigpacks/lblNumber", "328元");
    EXPECT_FALSE(game.isShown("sys_daofa_bigpacks/btnJump"));
    game.tap("sys_daofa_bigpacks/btnCharge");
    game.awaitReplies();
    game.waitFor("sys_daofa_bigpacks/btnGet");
    game.tap("sys_daofa_bigpacks/btnGet");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_TRUE(taken(20029, 2));
    game.tap("sys_daofa_bigpacks/btnRight");
    game.tap("sys_daofa_bigpacks/btnRight");
    game.expectText("sys_daofa_bigpacks/lblMoney", "648元");

    // Once the event is over the tiers no longer change.
    game.serve([&] { standin::endLimited(player, 20029); });
    game.expectText("sys_daofa_bigpacks/lblTime", "活动截止时间: 活动已结束");
    game.tap("sys_daofa_bigpacks/btnLeft");
    game.expectToast("活动已结束");
    game.expectText("sys_daofa_bigpacks/lblMoney", "648元");
}

}  // namespace
}  // namespace cloudstep
