/*
 * Plays three ways of buying by count from the tap on the main screen to the changed balance:
 * recovering missed activities, the star-element shop and the group purchase. Each fixture enters
 * as the same veteran and walks to its screen, checking the figures there that the later sums
 * start from. The tests then tap through a picker or dialog and compare what the client shows,
 * what its models hold and what the server received. Double taps, a silent server and a refusal
 * are tried on each, since a purchase must land once or not at all. Replies have to be awaited
 * before balances and request counts mean anything.
 */
#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/base/res_type.h"
#include "game/base/windows/reward_windows.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/errors/game.h"
#include "pb/errors/roleshop.h"
#include "pb/resource_recover.h"
#include "pb/roleshop.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// This names a place in the list, not a certain row: when a bought-out row moves back, the next
// one is found here.
constexpr std::string_view kRow1 = "sys_daily_main/page10014/pnlCell#1";

// Reads the balance the client holds, which moves when the server's news arrives. Tests therefore
// wait for replies before comparing it.
Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

// Gives how often the row with this index has been bought back, by the client's model. A missing
// row gives -1, so it can't pass for a row with a count of 0.
std::int64_t costTimesOf(int index) {
    for (const auto& row : model<ActivityModel>().getRRDataYeaterday()) {
        if (row.index == index) return row.costTimes;
    }
    return -1;
}

class RecoveryJourney : public testing::Test {
protected:
    // Ends with the recovery page open and its first row drawn, so tests can tap rows at once.
    // player is the server's side of the account, for tests that change it there.
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnRiCang");
        game.tap("sys_daily_main/model10014");
        game.expectText(std::string(kRow1) + "/txtTitle", "征途扫荡");
    }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(RecoveryJourney, YesterdaysSweepsAreBoughtBackByTheCountAndPaidStepByStep) {
    // The spy has to be set before the window opens, because it is the record of the openings that
    // the checks below read.
    const auto& gained = spyOn(pop_tips_goods_list);
    const std::string row(kRow1);
    game.expectText(row + "/txtCount", "2/3");
    // The next recovery is the second, at the list's second price.
    game.expectText(row + "/txtPrice", "30");
    const Amount before = yuanbao();

    // The second argument is the number of taps. A double tap must still open a single picker.
    game.tap(row + "/btnGet", 2);
    game.waitFor("pop_buy_activity_good");
    EXPECT_EQ(game.findAll("pop_buy_activity_good").size(), 1u);
    // A row of goods names its first goods.
    game.expectText("pop_buy_activity_good/lblName", "银两");
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "30");
    // Two are left, so ten more stops at two.
    game.tap("pop_buy_activity_good/btn4");
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "70");
    // Confirm is tapped twice as well. The two recoveries cost 30 for the second and 40 for the
    // third, 70 together, and are charged once.
    game.tap("pop_buy_activity_good/btnSure", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();

    // Both recoveries travel in a single request. Replies were awaited first, so a second request
    // from the double tap would have been counted by now.
    EXPECT_EQ(game.server().count(M_ResourceRecover::reqRecoverAward), 1u);
    ASSERT_EQ(gained.opened.size(), 1u);
    const auto& list = gained.opened[0].goodsList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(0).amount, 40000);
    EXPECT_EQ(list.at(1).goodsId, GoodsId(112001));
    EXPECT_EQ(list.at(1).amount, 4);
    EXPECT_EQ(yuanbao(), before - 70);
    viewMgr().closePopView();
    // Bought out: it goes behind the rows that still have some left, and shows as done.
    game.expectText(row + "/txtTitle", "日常任务");
    // One recovery was used before the test and two were bought, which makes all three.
    EXPECT_EQ(costTimesOf(1), 3);
}

TEST_F(RecoveryJourney, ARowOfOneIsConfirmedInADialogAndAPlayCountIsToldOnce) {
    const std::string second = "sys_daily_main/page10014/pnlCell#2";
    game.expectText(second + "/txtTitle", "日常任务");
    // With a single recovery to buy there is nothing to count, so a plain yes-or-no dialog opens
    // in place of the picker.
    game.tap(second + "/btnGet");
    game.expectText("pop_two_btn/txtDesc", "是否花费30元宝找回昨日日常任务？");
    game.tap("pop_two_btn/btnRight");
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(costTimesOf(3), 1);
    viewMgr().closePopView();

    // The fights left untaken are bought back twice in one go, and told once.
    const std::string third = "sys_daily_main/page10014/pnlCell#2";
    // This is the same place as second. The daily tasks are bought out and have moved back, so the
    // next row now stands here.
    game.expectText(third + "/txtTitle", "斗法次数");
    game.tap(third + "/btnGet");
    // A play count has no goods: the picker names the row and counts what is left.
    game.expectText("pop_buy_activity_good/lblName", "斗法次数");
    game.expectText("pop_buy_activity_good/lblOwnCaption", "当前可找回:");
    game.expectText("pop_buy_activity_good/lblOwnNumber", "2");
    // One more on the count covers both fights, at 130 for the two.
    game.tap("pop_buy_activity_good/btn3");
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "130");
    game.tap("pop_buy_activity_good/btnSure");
    game.expectToast("找回次数成功");
    game.awaitReplies();
    // The first and the last place of the text are the same, so it was toasted once. That it was
    // toasted at all is shown by expectToast above.
    EXPECT_EQ(game.toasts().find("找回次数成功"), game.toasts().rfind("找回次数成功"));
    EXPECT_EQ(costTimesOf(2), 2);

    // A missed donation gives what that day's first donation gives, once.
    const auto& gained = spyOn(pop_tips_goods_list);
    game.expectText(third + "/txtTitle", "道盟捐献");
    game.tap(third + "/btnGet");
    game.expectText("pop_two_btn/txtDesc", "是否花费5元宝找回昨日道盟捐献？");
    game.tap("pop_two_btn/btnRight");
    game.waitFor("pop_tips_goods_list");
    // The spy was set after the two earlier recoveries, so the donation's window is the one it
    // counts.
    ASSERT_EQ(gained.opened.size(), 1u);
    EXPECT_EQ(gained.opened[0].goodsList.at(0).amount, 15);
}

TEST_F(RecoveryJourney, AStalledRecoveryIsSentOnceAndLandsWhenTheServerAnswers) {
    const auto& gained = spyOn(pop_tips_goods_list);
    const std::string row(kRow1);
    game.tap(row + "/btnGet");
    // The picker is already open when the server falls silent, so the request from the confirm
    // below is the one left without an answer.
    game.server().setSilent(true);
    game.tap("pop_buy_activity_good/btnSure");
    // Long enough for the unanswered request to be sent again, which is what could make it land
    // twice.
    game.wait(7);
    // Nothing has changed while the server is silent.
    EXPECT_EQ(costTimesOf(1), 1);
    game.expectText(row + "/txtCount", "2/3");
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    // One window and a count going from 1 to 2 show that the repeated request was granted once.
    EXPECT_EQ(gained.opened.size(), 1u);
    EXPECT_EQ(costTimesOf(1), 2);
    viewMgr().closePopView();
    game.expectText(row + "/txtCount", "1/3");
}

TEST_F(RecoveryJourney, ARefusedRecoveryOffersTheRechargeAndChangesNothing) {
    const std::string row(kRow1);
    const Amount before = yuanbao();
    // The player can afford this recovery, so the client lets it through and the refusal comes
    // from the server's answer. The client must then offer the recharge and keep its balance and
    // counts as they were.
    game.server().refuse(M_ResourceRecover::reqRecoverAward, GameError::gemNotEnough);
    game.tap(row + "/btnGet");
    game.tap("pop_buy_activity_good/btnSure");
    game.expectText("pop_two_btn/txtDesc", "上仙，当前元宝不足，是否进行充值");
    game.awaitReplies();
    EXPECT_EQ(yuanbao(), before);
    EXPECT_EQ(costTimesOf(1), 1);
    game.tap("pop_two_btn/btnLeft");
    game.expectText(row + "/txtCount", "2/3");

    // Too poor for even one: the picker opens at nothing, and its confirm asks for a recharge instead of buying.
    game.serve([&] {
        standin::changeResources(*player, {{ResType::YUANBAO, -standin::resourceOf(*player, ResType::YUANBAO)}});
    });
    // The yuanbao is taken away on the server's side. The client has to hear of it before the
    // picker opens, or the picker would still count on the old balance.
    game.waitUntil([] { return yuanbao() == 0; });
    game.tap(row + "/btnGet");
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "0");
    // Asking for one more has no effect, since not even the first can be paid for.
    game.tap("pop_buy_activity_good/btn3");
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "0");
    game.tap("pop_buy_activity_good/btnSure");
    game.expectText("pop_two_btn/txtDesc", "上仙，当前元宝不足，是否进行充值");
    // The one request is the refused one from the first half. The confirm at a count of nothing
    // sent none.
    EXPECT_EQ(game.server().count(M_ResourceRecover::reqRecoverAward), 1u);
}

TEST_F(RecoveryJourney, TheDayBeforeHasItsOwnTabThatClearsItsBadge) {
    EXPECT_TRUE(game.isShown("sys_daily_main/page10014/imgBeforeDot"));
    game.tap("sys_daily_main/page10014/btnItem2");
    game.waitForGone("sys_daily_main/page10014/imgBeforeDot");
    // Both tabs fill the same list, so the same path now gives the first row of the day before.
    // Going back to btnItem1 must bring yesterday's rows again.
    game.expectText(std::string(kRow1) + "/txtTitle", "十绝阵挑战");
    // Bought out already: the done mark alone.
    EXPECT_TRUE(game.isShown("sys_daily_main/page10014/pnlCell#2/imgDone"));
    EXPECT_FALSE(game.isShown("sys_daily_main/page10014/pnlCell#2/btnGet"));
    game.tap("sys_daily_main/page10014/btnItem1");
    game.expectText(std::string(kRow1) + "/txtTitle", "征途扫荡");
}

// Like yuanbao, this is the balance the client holds.
Amount qi() {
    return model<RoleModel>().getResNum(ResType::HMZHIQI);
}

// The star-element shop's second tab: 回春星元 and 惊雷星元 at 400 qi each, three a day.
class ShopBuyJourney : public testing::Test {
protected:
    void SetUp() override {
        game.enter("veteran");
        game.tap("sys_main/btnXingGe");
        game.waitFor("sys_god_grid_main");
        game.wait(2);
        game.tap("sys_god_grid_main/pnlCenter");
        game.tap("sys_search_xianyuan/btnShop");
        game.tap("sys_godgrid_shop/btnItem2");
        game.waitFor(std::string(kRow) + "/btnConvert");
        // The 2400 qi held pays for six at 400, more than the three allowed a day, so the daily
        // limit is what stops the count.
        game.expectText("sys_godgrid_shop/txtConsum", "2400");
    }

    // Finds the item by the name it shows, so the tests don't depend on its place in the shop.
    static constexpr std::string_view kRow = "sys_godgrid_shop/pnlItem@惊雷星元";
    Game game;
};

TEST_F(ShopBuyJourney, TheCountStopsAtWhatIsLeftTodayAndIsBoughtOnceHoweverOftenConfirmIsTapped) {
    const auto& gained = spyOn(pop_tips_goods);
    game.tap(std::string(kRow) + "/btnConvert");
    game.expectText("pop_bloody_good_buy/lblName", "惊雷星元");
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "1");
    game.expectText("pop_bloody_good_buy/number1", "400");
    // Six are affordable, three are left today.
    game.tap("pop_bloody_good_buy/btn4");
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "3");
    game.expectText("pop_bloody_good_buy/number1", "1200");
    // Down to 2 and back up to 3: the count has to follow single steps after a jump to the limit.
    game.tap("pop_bloody_good_buy/btn2");
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "2");
    game.tap("pop_bloody_good_buy/btn3");
    game.tap("pop_bloody_good_buy/btnSure", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();

    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 1u);
    // The count goes to the server as chosen, and 3 at 400 takes 1200 of the 2400 qi.
    EXPECT_EQ(game.server().received(M_RoleShop::buyGoods).at(0).buyCount, 3);
    ASSERT_EQ(gained.opened.size(), 1u);
    EXPECT_EQ(gained.opened[0].amount, 3);
    game.expectText("sys_godgrid_shop/txtConsum", "1200");
    viewMgr().closePopView();
    // With today's three bought, the row shows its state mark in place of the buy button.
    game.waitFor(std::string(kRow) + "/imgState");
    EXPECT_FALSE(game.isShown(std::string(kRow) + "/btnConvert"));
}

TEST_F(ShopBuyJourney, AStalledPurchaseLandsOnceAndARefusedOneChangesNothing) {
    const auto& gained = spyOn(pop_tips_goods);
    game.tap(std::string(kRow) + "/btnConvert");
    game.server().setSilent(true);
    game.tap("pop_bloody_good_buy/btnSure");
    // The picker closes on confirm without waiting for the server, so its going away says nothing
    // about the purchase.
    game.waitForGone("pop_bloody_good_buy");
    game.wait(7);
    // The price isn't taken ahead of the answer: the balance stays at 2400 until the server
    // speaks, then drops by 400 to 2000.
    EXPECT_EQ(qi(), 2400);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(gained.opened.size(), 1u);
    game.expectText("sys_godgrid_shop/txtConsum", "2000");
    game.expectText(std::string(kRow) + "/txtLimit", "今日可以购买2次");
    viewMgr().closePopView();

    // This half starts from 2000 qi and two purchases left, and the refusal must leave both as
    // they are.
    game.server().refuse(M_RoleShop::buyGoods, RoleShopError::buyCountLimit);
    game.tap(std::string(kRow) + "/btnConvert");
    game.tap("pop_bloody_good_buy/btnSure");
    game.expectToast("购买次数已达上限");
    game.awaitReplies();
    EXPECT_EQ(qi(), 2000);
    EXPECT_EQ(gained.opened.size(), 1u);
    game.expectText(std::string(kRow) + "/txtLimit", "今日可以购买2次");
}

// The yoga mountain's first goods: 612 yuanbao at nine tenths, three a day, twenty bought on the server.
class GroupBuyJourney : public testing::Test {
protected:
    // Checks the price, the purchases left today and the server's tally, since the later tests
    // work their sums from these three.
    void SetUp() override {
        game.enter("veteran");
        game.tap("sys_main/btnLuoJia");
        game.expectText("sys_yoga_mountain/txtPrice", "612");
        game.expectText("sys_yoga_mountain/txtToday", "今日购买次数:3");
        game.expectText("sys_yoga_mountain/txtServer", "全服已购买20次");
    }

    Game game;
};

TEST_F(GroupBuyJourney, GoodsAreBoughtByTheCountAndTheServersTallyGrowsOnce) {
    const Amount before = yuanbao();
    // Both this button and the confirm below are tapped twice; one picker and one request must
    // come of it.
    game.tap("sys_yoga_mountain/btnBuy", 2);
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "1");
    EXPECT_EQ(game.findAll("pop_bloody_good_buy").size(), 1u);
    game.tap("pop_bloody_good_buy/btn3");
    game.expectText("pop_bloody_good_buy/number1", "1224");
    game.tap("pop_bloody_good_buy/btnSure", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();

    const auto claims = game.server().received(M_Activity::reqOperate);
    ASSERT_EQ(claims.size(), 1u);
    // The chosen count is the only value in extraData. Two at 612 cost 1224, today's count falls
    // from 3 to 1 and the tally grows from 20 to 22.
    EXPECT_EQ(*claims[0].extraData, std::vector<std::int64_t>{2});
    EXPECT_EQ(game.server().count(M_Activity::getExtraData), 2u);  // on entering, and after the purchase
    EXPECT_EQ(yuanbao(), before - 1224);
    viewMgr().closePopView();
    game.expectText("sys_yoga_mountain/txtToday", "今日购买次数:1");
    game.expectText("sys_yoga_mountain/txtServer", "全服已购买22次");
    // The price stays at the discount the window opened with.
    game.expectText("sys_yoga_mountain/txtPrice", "612");
}

// The count says nothing until the player has chosen one: an untouched purchase carries no extra data at all, and
// one whose count came back to 1 carries it.
TEST_F(GroupBuyJourney, AnUntouchedCountSendsNoExtraDataAndAChosenOneOfOneDoes) {
    game.tap("sys_yoga_mountain/btnBuy");
    game.tap("pop_bloody_good_buy/btnSure");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    game.tap("sys_yoga_mountain/btnBuy");
    // One up and one down brings the count back to 1, but the player has now touched it.
    game.tap("pop_bloody_good_buy/btn3");
    game.tap("pop_bloody_good_buy/btn2");
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "1");
    game.tap("pop_bloody_good_buy/btnSure");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();

    const auto claims = game.server().received(M_Activity::reqOperate);
    ASSERT_EQ(claims.size(), 2u);
    // has() tells a field that was left out from one that was sent, which the count alone could
    // not show. The goods' subId is sent either way.
    EXPECT_FALSE(claims[0].extraData.has());
    EXPECT_TRUE(claims[0].subId.has());
    EXPECT_EQ(claims[1].extraData.orElse({}), std::vector<std::int64_t>{1});
    viewMgr().closePopView();
    // Two purchases of one each leave 1 of the 3, so the request without a count was granted as a
    // single purchase.
    game.expectText("sys_yoga_mountain/txtToday", "今日购买次数:1");
}

TEST_F(GroupBuyJourney, AStalledPurchaseLandsOnceARefusedOneChangesNothingAndNoneLeftSaysSo) {
    game.server().setSilent(true);
    game.tap("sys_yoga_mountain/btnBuy");
    // The jump stops at the three left today, so this one purchase uses up the whole limit.
    game.tap("pop_bloody_good_buy/btn4");
    game.tap("pop_bloody_good_buy/btnSure");
    game.waitForGone("pop_bloody_good_buy");
    game.wait(7);
    // While the server is silent the picker is gone but today's count has not moved.
    game.expectText("sys_yoga_mountain/txtToday", "今日购买次数:3");
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    game.expectText("sys_yoga_mountain/txtToday", "今日购买次数:0");
    // With none left the tap ends in a toast, and no picker opens.
    game.tap("sys_yoga_mountain/btnBuy");
    game.expectToast("剩余购买次数不足");
    EXPECT_FALSE(game.isShown("pop_bloody_good_buy"));

    // The second goods has a daily limit of its own, still at 3, so a purchase can be tried again
    // and reach the server to be refused there.
    game.tap("sys_yoga_mountain/pnlGoods2");
    game.expectText("sys_yoga_mountain/txtToday", "今日购买次数:3");
    const Amount before = yuanbao();
    game.server().refuse(M_Activity::reqOperate, ActivityError::overBuyLimit);
    game.tap("sys_yoga_mountain/btnBuy");
    game.tap("pop_bloody_good_buy/btnSure");
    game.expectToast("超出购买上限");
    game.awaitReplies();
    EXPECT_EQ(yuanbao(), before);
    game.expectText("sys_yoga_mountain/txtToday", "今日购买次数:3");
    // The refused purchase adds nothing to the tally beside the server's count.
    game.expectText("sys_yoga_mountain/txtServer", "全服已购买40次");
}

TEST_F(GroupBuyJourney, AScoreTierThatThePointsReachLightsTheButtonUntilItIsClaimed) {
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::LJSM));
    // The update goes straight into the client's model, with no tap or request. Points of 10000
    // light the dot, and marking tier 1000 as finished and complete puts it out.
    model<ActivityModel>().updateActsSub({.actId = 20010, .extraData = {10000}});
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::LJSM));
    model<ActivityModel>().updateActsSub(
        {.actId = 20010, .subList = {{1000, {.subId = 1000, .finish = true, .complete = true}}}});
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::LJSM));
}

}  // namespace
}  // namespace cloudstep
