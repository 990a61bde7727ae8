/*
 * Checks how many goods a player may choose and what they cost, first in the plain counting rules
 * and then through the popups that use them. The popup tests enter a game, tap the buttons by
 * path, and compare the shown numbers with the callback's count, the requests the server received
 * and the models after its replies. Replies have to be awaited before requests or models are read.
 */
#include <gmock/gmock.h>

#include "game/activities/activity/activity_model.h"
#include "game/activities/buy/buy_rules.h"
#include "game/base/res_type.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "pb/roleshop.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

TEST(SteppedPurchase, EachPurchaseCostsItsStepAndAStepDownGivesItBack) {
    // One unit is already bought, so counting starts at the second price. Three more cost 20 + 30
    // + 30 = 80, the last price repeating once the list runs out, and stepping down gives back the
    // latest 30 first.
    SteppedPurchase buying({10, 20, 30}, 1, 1000, std::nullopt);
    buying.step(1);
    EXPECT_EQ(buying.count(), 1);
    EXPECT_EQ(buying.total(), 20);
    buying.step(1);
    buying.step(1);
    EXPECT_EQ(buying.count(), 3);
    EXPECT_EQ(buying.total(), 80);
    buying.step(-1);
    EXPECT_EQ(buying.count(), 2);
    EXPECT_EQ(buying.total(), 50);
    buying.step(-10);
    EXPECT_EQ(buying.count(), 0);
    EXPECT_EQ(buying.total(), 0);

    // The limit of 5 includes the 2 already bought, which leaves 3 however far the step goes.
    SteppedPurchase capped({5}, 2, 1000, 5);
    capped.step(10);
    EXPECT_EQ(capped.count(), 3);
    SteppedPurchase poor({50}, 0, 40, std::nullopt);
    poor.step(1);
    EXPECT_EQ(poor.count(), 0);
}

TEST(BloodyStep, KeepsToWhatIsAffordableAndOnOfferAndAFreeCurrencySetsNoBound) {
    struct Case {
        Amount shown;
        int step;
        std::optional<Amount> affordable;
        std::optional<Amount> limit;
        Amount expected;
    };
    // The count is moved by the step, then held between 1 and the smaller bound: 1 + 10 becomes 5
    // when five are affordable, and 4 - 10 becomes 1. Affording 0 overrides the lower end and
    // gives 0. An empty bound does not limit, so with both empty the result is 11.
    const Case cases[]{{1, 10, 5, std::nullopt, 5},
                       {5, -1, 5, std::nullopt, 4},
                       {4, -10, 5, std::nullopt, 1},
                       {1, 1, 9, 1, 1},
                       {1, 10, 0, std::nullopt, 0},
                       {1, 10, std::nullopt, 3, 3},
                       {1, 10, std::nullopt, std::nullopt, 11}};
    for (const Case& c : cases) EXPECT_EQ(bloodyStep(c.shown, c.step, c.affordable, c.limit), c.expected);

    // The scarcest currency decides: 120 / 50 allows 2, but 3 / 2 allows only 1. A price of 0
    // gives no bound instead of a division by zero.
    EXPECT_EQ(affordableUnits({{GoodsId(100012), 50}, {GoodsId(101029), 2}}, {120, 3}), 1);
    EXPECT_EQ(affordableUnits({{GoodsId(100002), 0}}, {0}), std::nullopt);
}

class BuyPopups : public testing::Test {
protected:
    void SetUp() override { game.enter("veteran"); }

    Game game;
};

TEST_F(BuyPopups, SteppedGoodsAreCountedAndHandedBackAndFreeOnesNeedNoPrompt) {
    std::vector<Amount> bought;
    Owner owner;
    viewMgr().showUI(pop_buy_activity_good, {.goodsId = GoodsId(109001),
                                             .priceList = {100, 200, 300},
                                             .cbk = owner.guard([&](Amount count) { bought.push_back(count); })});
    // The popup opens with one unit chosen; btn3 adds the second, and 100 + 200 is shown.
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "100");
    game.tap("pop_buy_activity_good/btn3");
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "300");
    game.tap("pop_buy_activity_good/btnSure");
    game.waitForGone("pop_buy_activity_good");

    viewMgr().showUI(pop_buy_activity_good, {.goodsId = GoodsId(109001),
                                             .priceList = {0},
                                             .cbk = owner.guard([&](Amount count) { bought.push_back(count); })});
    game.tap("pop_buy_activity_good/btn4");
    game.tap("pop_buy_activity_good/btnSure");
    game.waitForGone("pop_buy_activity_good");
    EXPECT_FALSE(game.isShown("pop_two_btn"));
    EXPECT_THAT(bought, testing::ElementsAre(2, 10));

    // Too dear for the yuanbao at hand: the prompt, and nothing bought.
    viewMgr().showUI(pop_buy_activity_good, {.goodsId = GoodsId(109001),
                                             .priceList = {100000000},
                                             .cbk = owner.guard([&](Amount count) { bought.push_back(count); })});
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_two_btn");
    EXPECT_EQ(bought.size(), 2u);
}

TEST_F(BuyPopups, AnActivityRowAndAShopRowAreBoughtByTheCountChosen) {
    // Read before buying, because the charge is checked as a difference.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    viewMgr().showUI(
        pop_bloody_good_buy,
        {.shopId = BloodyActivityShop{.actId = 20010, .subId = 1}, .goodsId = 111004, .price = 680, .buyLimit = 3});
    // This button would go past the limit of 3, so the count stops there and the price shown is 3
    // * 680 = 2040.
    game.tap("pop_bloody_good_buy/btn4");
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "3");
    game.expectText("pop_bloody_good_buy/number1", "2040");
    game.tap("pop_bloody_good_buy/btnSure");
    game.awaitReplies();
    const auto claims = game.server().received(M_Activity::reqOperate);
    // Asserted rather than expected, since the next line reads the first element.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(*claims[0].extraData, std::vector<std::int64_t>{3});
    // The row's purchases left today are spent, and the popup's own count is added to the window's tally.
    const ActivityModel& acts = model<ActivityModel>();
    EXPECT_EQ(acts.getLimitDataById(20010)->subList.at(1).joinTimes, 0);
    EXPECT_EQ(acts.getYoGaBuyNumber().at(1), 3);
    ASSERT_FALSE(acts.getExtraData().goodsData.empty());
    // The twenty bought before plus these 3.
    EXPECT_EQ(acts.getExtraData().goodsData.at(0).num, 23);
    // The server charges the discount that its twenty buys had reached, nine tenths of 680, and counts the score.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 3 * 612);
    EXPECT_EQ(acts.getExtraData().extraData.at(1), 3 * 612);
    game.waitFor("pop_tips_goods");
    viewMgr().closePopView();

    // A plain number as shopId sends the purchase to the role shop's request instead of the
    // activity's. The count is left untouched and goes out as 1.
    viewMgr().showUI(pop_bloody_good_buy,
                     {.shopId = 1000, .goodsId = 100001, .price = 100, .currency = GoodsId(100027)});
    game.tap("pop_bloody_good_buy/btnSure");
    game.awaitReplies();
    const auto purchases = game.server().received(M_RoleShop::buyGoods);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].buyCount, 1);
}

TEST_F(BuyPopups, NothingAffordableSendsNothing) {
    viewMgr().showUI(pop_bloody_good_buy,
                     {.shopId = BloodyActivityShop{.actId = 20010, .subId = 2}, .goodsId = 112002, .price = 100000000});
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "0");
    // With nothing affordable, stepping up cannot lift the count from 0. The confirm button cannot
    // be tapped, so no request leaves.
    game.tap("pop_bloody_good_buy/btn3");
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "0");
    EXPECT_FALSE(game.canTap("pop_bloody_good_buy/btnSure"));
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
}

}  // namespace
}  // namespace cloudstep
