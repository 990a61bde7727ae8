#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/base/res_type.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/roleshop.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The event's id, used both to look up its client data and to change its schedule on the server.
constexpr int kFuman = 20013;
constexpr const char* kScreen = "sys_limit_fuman";

Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

Amount silver() {
    // The token's goods id is asked of the activity model, so the test does not depend on its
    // number.
    return model<BagModel>().getGoodsCountById(ActivityModel::getYinLingGoodsId());
}

// Puts the screen's name before a widget's path: btnItem2 becomes sys_limit_fuman/btnItem2.
std::string at(std::string_view path) {
    return std::string(kScreen) + "/" + std::string(path);
}

// The veteran is in the celebration's second day: the 98-yuan gift earned, the 198-yuan one earned twice and taken
// once, yesterday's login gift missed and today's waiting; 25 stages cleared, the first goal taken.
class FumanJourney : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnFuMan");
        // The first row's button appears once the gifts are drawn, so tests can begin tapping at
        // once.
        game.waitFor(at("pnlGiftRow#1/btnClaim"));
    }

    // A reward may show as a list or as a single item, so both popups are tried and one that is
    // not showing is skipped. It does not wait, so callers first wait for the popup they expect.
    void dismissGoods() {
        for (const char* popup : {"pop_tips_goods_list", "pop_tips_goods"}) {
            if (game.isShown(popup)) dismissRewards(game, popup);
        }
    }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(FumanJourney, GiftsAreTakenAsEarnedAndAMissedDayIsBoughtBack) {
    game.expectText(at("pnlGiftRow#1/txtDesc"), "活动期间单笔充值98元可领取");
    game.expectText(at("pnlGiftRow#2/txtRemain"), "剩余次数:1/2");
    game.tap(at("pnlGiftRow#1/btnClaim"), 2);
    game.waitFor("pop_tips_goods_list");
    // Both taps' replies must be in before the count below, or a second request still on its way
    // would be missed.
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    dismissGoods();
    // All taken, the 98-yuan gift sinks to the bottom; the 198-yuan one leads with one left.
    game.expectText(at("pnlGiftRow#1/txtDesc"), "活动期间单笔充值198元可领取");
    // This taps the 198-yuan gift, which has taken the first place since the other one was used
    // up.
    game.tap(at("pnlGiftRow#1/btnClaim"));
    game.waitFor("pop_tips_goods_list");
    dismissGoods();
    // This gift had been taken once before the test, so the claim above makes it two, its limit;
    // the row then sinks and the login gift leads.
    game.waitUntil([] { return model<ActivityModel>().setSubData(kFuman, 3)->joinTimes == 2; });
    game.expectText(at("pnlGiftRow#1/txtDesc"), "登录可领取");

    // Yesterday's gift is bought back for 500 yuanbao after a question.
    const Amount before = yuanbao();
    // The row is found by its make-up label, because its position shifts as other gifts are taken.
    game.tap(at("pnlGiftRow@补  签/btnClaim"));
    game.expectText("pop_two_btn", "进行补签");
    game.expectText("pop_two_btn", "500");
    game.tap("pop_two_btn/btnRight");
    game.waitFor("pop_tips_goods_list");
    dismissGoods();
    EXPECT_EQ(yuanbao(), before - 500);
    EXPECT_FALSE(game.isShown(at("pnlGiftRow@补  签")));
    // A refused claim says why and leaves the row.
    game.server().refuse(M_Activity::reqOperate, ActivityError::hadFinish);
    game.tap(at("pnlGiftRow#1/btnClaim"));
    game.expectToast("已经完成了");
    EXPECT_TRUE(game.isShown(at("pnlGiftRow#1/btnClaim")));
}

TEST_F(FumanJourney, AMakeUpShortOfItsPriceLeadsToTheRechargePromptAndSendsNothing) {
    // Leaves exactly 100 yuanbao, below the make-up's price of 500.
    const Amount spent = yuanbao() - 100;
    game.serve([&] { standin::spend(*player, {{ResType::YUANBAO, spent}}); });
    // The spending happens on the server, so the client has to hear of its new balance before it
    // can judge the price.
    game.waitUntil([] { return yuanbao() == 100; });
    game.tap(at("pnlGiftRow@补  签/btnClaim"));
    game.expectText("pop_two_btn", "进行补签");
    game.tap("pop_two_btn/btnRight");
    // The question and the recharge prompt share one popup, so the text is what shows that the
    // second has replaced the first.
    game.expectText("pop_two_btn", "上仙，当前元宝不足，是否进行充值");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
}

TEST_F(FumanJourney, ExchangesAskHowManyUnlessUntickedAndTheChoiceIsKept) {
    // Silver tokens held and ticked rows that can be exchanged light the tab.
    game.waitFor(at("btnItem2/redDot"));
    game.tap(at("btnItem2"));
    game.expectText(at("pnlExchangeRow#1/txtTimes"), "兑换次数:2/5");
    const Amount held = silver();
    game.tap(at("pnlExchangeRow#1/btnExchange"), 2);
    game.waitFor("pop_buy_activity_good");
    // The row was tapped twice, yet a single purchase window may stand open.
    EXPECT_EQ(game.findAll("pop_buy_activity_good").size(), 1u);
    game.expectText("pop_buy_activity_good/lblTile", "道具兑换");
    // Starting from one, two steps up would ask for three; the window has to stop at the two
    // exchanges still left.
    game.tap("pop_buy_activity_good/btn3");
    game.tap("pop_buy_activity_good/btn3");
    // Three of five are made: two is the most.
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_tips_goods");
    dismissGoods();
    const auto bought = game.server().received(M_RoleShop::buyGoods);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(*bought[0].id, 8101);
    EXPECT_EQ(*bought[0].buyCount, 2);
    // Two exchanges at 20 tokens each make 40.
    EXPECT_EQ(silver(), held - 40);
    // Used up, it goes below the rows that can be exchanged.
    game.expectText(at("pnlExchangeRow#4/txtTimes"), "兑换次数:0/5");
    // The used-up row stays visible at the bottom, but its button no longer takes touches.
    EXPECT_FALSE(game.waitFor(at("pnlExchangeRow#4/btnExchange")).isTouchEnabled());

    // Unticked, a row buys one at once.
    game.expectText(at("pnlExchangeRow#1/txtTimes"), "兑换次数:5/5");
    EXPECT_TRUE(game.isShown(at("pnlExchangeRow#1/imgTick")));
    game.tap(at("pnlExchangeRow#1/btnTick"));
    game.waitForGone(at("pnlExchangeRow#1/imgTick"));
    // The choice is saved as a user variable named after the row's id, and true means that the
    // question is skipped. A variable missing or false leaves the row ticked.
    EXPECT_TRUE(variables().getUserVar("fuman302").asBool(false));
    game.tap(at("pnlExchangeRow#1/btnExchange"));
    game.waitFor("pop_tips_goods");
    EXPECT_FALSE(game.isShown("pop_buy_activity_good"));
    dismissGoods();
    game.expectText(at("pnlExchangeRow#1/txtTimes"), "兑换次数:4/5");
    // Closing and reopening builds the screen again, so the tick can stay away only if the choice
    // was stored outside the window.
    game.tap(at("btnClose"));
    game.tap("sys_main/btnFuMan");
    game.tap(at("btnItem2"));
    game.expectText(at("pnlExchangeRow#1/txtTimes"), "兑换次数:4/5");
    EXPECT_FALSE(game.isShown(at("pnlExchangeRow#1/imgTick")));
}

TEST_F(FumanJourney, AnExchangeConfirmedAfterTheWindowClosedStillLands) {
    game.tap(at("btnItem2"));
    game.tap(at("pnlExchangeRow#1/btnExchange"));
    game.waitFor("pop_buy_activity_good");
    // The purchase window outlives the screen that opened it, so confirming must not depend on
    // that screen still being there.
    viewMgr().closeUI(kScreen);
    game.waitForGone(kScreen);
    const Amount held = silver();
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    // The count was left at one, so a single exchange costs 20 tokens.
    EXPECT_EQ(silver(), held - 20);
}

TEST_F(FumanJourney, DiscountsCloseADayBeforeTheEndWhileExchangesStayOpen) {
    game.waitFor(at("btnItem4/redDot"));
    game.tap(at("btnItem4"));
    // Looking at the tab is enough to clear its badge; nothing needs to be bought.
    game.waitForGone(at("btnItem4/redDot"));
    game.expectText(at("pnlDiscountRow#1/txtDiscount"), "6折");
    const Amount before = yuanbao();
    game.tap(at("pnlDiscountRow#1/btnBuy"));
    game.expectText("pop_buy_activity_good/lblTile", "道具购买");
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_tips_goods");
    dismissGoods();
    EXPECT_EQ(yuanbao(), before - 600);
    game.expectText(at("pnlDiscountRow#1/txtTimes"), "购买次数:2/3");
    // The sold-out row sorts last with its mark and no button.
    EXPECT_TRUE(game.isShown(at("pnlDiscountRow#3/imgSoldOut")));
    EXPECT_FALSE(game.isShown(at("pnlDiscountRow#3/btnBuy")));

    // Into the last day: discounts end, exchanges go on.
    game.serve([&] {
        const std::int64_t now = serverTime().getTime();
        // The event now began five days ago and ends in 3600 seconds. With one hour left it is
        // inside the last day, so discounts are over although the event still runs.
        standin::configure(*player, kFuman, now - 5 * kSecondsPerDay, now + 3600);
    });
    game.expectText(at("txtPlayEnd"), "活动已结束");
    game.waitFor(at("pnlDiscountRow#1/imgEnded"));
    EXPECT_FALSE(game.isShown(at("pnlDiscountRow#1/btnBuy")));
    // The same moment is tested on the exchange tab, where a purchase must still go through.
    game.tap(at("btnItem2"));
    game.tap(at("pnlExchangeRow#1/btnExchange"));
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_tips_goods");
}

TEST_F(FumanJourney, RowsOfTheWrongShapeFromTheServerAreLeftOutOrOfferNothing) {
    // The screen is closed while the rows are replaced, so it opens below on the new ones.
    game.tap(at("btnClose"));
    // The start lies on the day before, ten hours (36000 seconds) into it, which makes today the
    // second day and leaves the first day's login gift missed.
    const std::int64_t start = serverTime().getDayTime(0, 0, 0, serverTime().getTime() - kSecondsPerDay) + 36000;
    // A gift in the goals' tab, a make-up priced by a bare number, an exchange of a shop row that is not there.
    game.serve([&] {
        // Row 1 pairs a gift's type with the goals' label and is left out. Row 101 has a bare 500
        // as its price, so it is shown but cannot be bought. Row 301 points at a missing shop
        // entry. Rows 2 and 302 are well formed and must work beside them.
        standin::configure(*player, kFuman, start, start + 6 * kSecondsPerDay,
                           "return {[-1] = {subId = -1, actType = 2},"
                           "[1] = {subId = 1, actType = 1, label = 3, params = 30, times = 1},"
                           "[2] = {subId = 2, actType = 1, label = 1, order = 1, params = 98, times = 2,"
                           " reward1 = 103002, count1 = 10},"
                           "[101] = {subId = 101, actType = 2, label = 1, order = 2, params = 1, price = 500,"
                           " reward1 = 103003, count1 = 5},"
                           "[301] = {subId = 301, actType = 4, label = 2, order = 1, params = 9999},"
                           "[302] = {subId = 302, actType = 4, label = 2, order = 2, params = 8102}}");
    });
    game.tap("sys_main/btnFuMan");
    game.expectText(at("pnlGiftRow#1/txtDesc"), "活动期间单笔充值98元可领取");
    game.expectText(at("pnlGiftRow#2/txtClaim"), "补  签");
    EXPECT_FALSE(game.waitFor(at("pnlGiftRow#2/btnClaim")).isTouchEnabled());
    // Just rows 2 and 101 remain here; a third would mean that the mislabelled row 1 had slipped
    // in.
    EXPECT_FALSE(game.isShown(at("pnlGiftRow#3")));
    game.tap(at("btnItem2"));
    // Row 302 leads although 301 comes earlier in the configured order, because a row that cannot
    // be exchanged sinks below one that can.
    game.expectText(at("pnlExchangeRow#1/txtTimes"), "兑换次数:5/5");
    EXPECT_FALSE(game.isShown(at("pnlExchangeRow#2/itemGive")));
    EXPECT_FALSE(game.waitFor(at("pnlExchangeRow#2/btnExchange")).isTouchEnabled());
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
}

TEST_F(FumanJourney, AStalledClaimLandsOnceAndTheEndOfTheEventStopsEveryButton) {
    game.tap(at("btnItem3"));
    game.expectText(at("pnlTaskRow#1/txtDesc"), "(20/20)");
    // The server stops answering while the claim is tapped twice, so the second tap falls while
    // the first is still waiting.
    game.server().setSilent(true);
    game.tap(at("pnlTaskRow#1/btnClaim"), 2);
    game.wait(3);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods");
    dismissGoods();
    // One request in total: neither the second tap nor the silence may have led to another claim.
    EXPECT_EQ(game.server().received(M_Activity::reqOperate).size(), 1u);
    // The unfinished goals lead to the campaign.
    game.expectText(at("pnlTaskRow#1/txtDesc"), "/40)");
    EXPECT_TRUE(game.isShown(at("pnlTaskRow#1/btnGo")));

    game.serve([&] { standin::endLimited(*player, kFuman); });
    game.expectText(at("txtPlayEnd"), "活动已结束");
    game.expectText(at("txtClaimEnd"), "活动已结束");
    // Once the event is over, even a goal that offered a way to its play shows the ended mark.
    game.waitFor(at("pnlTaskRow#1/imgEnded"));
    game.tap(at("btnItem2"));
    // The tick is refused as well: the toast explains why, and the mark must stay as it was.
    game.tap(at("pnlExchangeRow#1/btnTick"));
    game.expectToast("活动已结束");
    EXPECT_TRUE(game.isShown(at("pnlExchangeRow#1/imgTick")));
    game.tap(at("pnlExchangeRow#1/btnExchange"));
    game.expectToast("活动已结束");
    EXPECT_FALSE(game.isShown("pop_buy_activity_good"));
    // Still the one claim from before the end, so none of the later taps sent another.
    EXPECT_EQ(game.server().received(M_Activity::reqOperate).size(), 1u);
}

TEST_F(FumanJourney, AnUnfinishedGoalLeadsToItsPlay) {
    game.tap(at("btnItem3"));
    // The finished goal is taken first so that it sinks and an unfinished one, which has a go
    // button instead, moves to the top.
    game.tap(at("pnlTaskRow#1/btnClaim"));
    game.waitFor("pop_tips_goods");
    dismissGoods();
    game.tap(at("pnlTaskRow#1/btnGo"));
    game.waitFor("sys_fuben");
}

}  // namespace
}  // namespace cloudstep
