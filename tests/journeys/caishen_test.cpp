#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/base/res_type.h"
#include "game/base/windows/reward_windows.h"
#include "game/social/rank/rank_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/rank.h"
#include "runtime/server_time.h"
#include "standin/features/activity.h"
#include "standin/features/recharge.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kCaishen = 20014;
const GoodsId kKey{103007};

Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

Amount keys() {
    return model<BagModel>().getGoodsCountById(kKey);
}

// The veteran has one free dig left and 86 treasure value; seven keys bought, so the next costs 100.
class CaishenJourney : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnCaiShen");
        game.expectText("sys_caishenbaozang/txtFree", "1");
        game.expectText("sys_caishenbaozang/txtTreasure", "86");
        held = keys();
        game.expectText("sys_caishenbaozang/txtKeys", std::to_string(held));
    }

    // The goods shown close on a tap outside them.
    void dismissGoods() {
        for (const char* popup : {"pop_tips_goods_list", "pop_tips_goods"}) {
            if (game.isShown(popup)) dismissRewards(game, popup);
        }
    }

    Game game;
    standin::Player* player = nullptr;
    Amount held = 0;
};

TEST_F(CaishenJourney, AFreeDigShowsItsGoodsThenDigsTakeKeysAndTheRankFollows) {
    EXPECT_TRUE(game.isShown("sys_caishenbaozang/imgFree"));
    game.tap("sys_caishenbaozang/btnOpenOne");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    dismissGoods();
    game.expectText("sys_caishenbaozang/txtFree", "0");
    game.expectText("sys_caishenbaozang/txtTreasure", "87");
    game.waitFor("sys_caishenbaozang/pnlOneCost");
    EXPECT_FALSE(game.isShown("sys_caishenbaozang/imgFree"));
    EXPECT_EQ(keys(), held);

    game.tap("sys_caishenbaozang/btnOpenOne");
    game.waitFor("pop_tips_goods");
    dismissGoods();
    game.expectText("sys_caishenbaozang/txtKeys", std::to_string(held - 1));
    game.expectText("sys_caishenbaozang/txtTreasure", "88");
    game.tap("sys_caishenbaozang/btnOpenTen");
    game.waitFor("pop_tips_goods_list");
    // Ten goods come in one after another before the popup can be closed.
    game.wait(2);
    dismissGoods();
    game.expectText("sys_caishenbaozang/txtKeys", std::to_string(held - 11));
    game.expectText("sys_caishenbaozang/txtTreasure", "98");
    // Every dig asked for the ranking again; 98 places the veteran.
    game.expectText("sys_caishenbaozang/txtRank", std::to_string(*model<RankModel>().getMyRank(RankType::CSBZ_TB)));
    EXPECT_GE(game.server().count(M_Rank::getRankList), 4u);

    // A refused dig shows its reason and changes nothing.
    game.server().refuse(M_Activity::reqOperate, ActivityError::timesNotEnough);
    game.tap("sys_caishenbaozang/btnOpenTen");
    game.expectToast("次数不足");
    game.expectText("sys_caishenbaozang/txtTreasure", "98");
}

TEST_F(CaishenJourney, KeysAreBoughtAtTheLadderPriceAndAPurchaseConfirmedAfterTheStoreClosedStillLands) {
    game.tap("sys_caishenbaozang/btnStore");
    game.expectText("pop_caishen_store/txtKeyPrice", "100");
    game.expectText("pop_caishen_store/txtKeyHeld", std::to_string(held));
    const Amount before = yuanbao();
    game.tap("pop_caishen_store/btnBuyKey", 2);
    game.waitFor("pop_buy_activity_good");
    EXPECT_EQ(game.findAll("pop_buy_activity_good").size(), 1u);
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "100");
    game.tap("pop_buy_activity_good/btn3");
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "200");
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_tips_goods");
    dismissGoods();
    game.expectText("pop_caishen_store/txtKeyHeld", std::to_string(held + 2));
    EXPECT_EQ(yuanbao(), before - 200);
    const auto bought = game.server().received(M_Activity::reqOperate);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(*bought[0].subId, 10);
    EXPECT_EQ(*bought[0].extraData, std::vector<std::int64_t>{2});
    // Nine keys bought: the price stays 100 until fifteen.
    game.expectText("pop_caishen_store/txtKeyPrice", "100");

    // The store closes behind an open buy popup; its confirmation still buys, and nothing reaches the store.
    game.tap("pop_caishen_store/btnBuyKey");
    game.waitFor("pop_buy_activity_good");
    viewMgr().findShowPopUI("pop_caishen_store")->close();
    game.waitForGone("pop_caishen_store");
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(keys(), held + 3);
}

TEST_F(CaishenJourney, ARechargeRewardIsClaimedOnceAndTheFindDragonTabOpensByTreasureValue) {
    game.tap("sys_caishenbaozang/btnStore");
    // The 98-yuan row waits to be claimed and sorts first; the 30-yuan row is used up and sorts last.
    game.expectText("pop_caishen_store/pnlChargeRow#1/txtTimes", "2/2");
    EXPECT_TRUE(game.isShown("pop_caishen_store/pnlChargeRow#1/btnClaim"));
    game.tap("pop_caishen_store/pnlChargeRow#1/btnClaim", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    dismissGoods();
    // Claimed once of two, and waiting for another recharge: it keeps its place by order.
    game.expectText("pop_caishen_store/pnlChargeRow#1/txtTimes", "1/2");
    game.waitFor("pop_caishen_store/pnlChargeRow#1/btnRecharge");

    game.tap("pop_caishen_store/pnlBtnFindDragon");
    // The rows slide in before they take touches.
    game.wait(1.5);
    // 86 treasure value opens the rows of 40 and 80; the first is taken once of two.
    game.expectText("pop_caishen_store/pnlExchangeRow#1/txtLeft", "剩余次数:1/2");
    game.expectText("pop_caishen_store/pnlExchangeRow#1/txtDiscount", "9折");
    EXPECT_TRUE(game.canTap("pop_caishen_store/pnlExchangeRow#2/btnExchange"));
    // A row that the treasure value has not reached takes no exchange.
    if (game.canTap("pop_caishen_store/pnlExchangeRow#3/btnExchange")) {
        game.tap("pop_caishen_store/pnlExchangeRow#3/btnExchange");
        game.wait(0.5);
        EXPECT_FALSE(game.isShown("pop_common_good_buy"));
    }
    const Amount before = yuanbao();
    game.tap("pop_caishen_store/pnlExchangeRow#1/btnExchange");
    game.tap("pop_common_good_buy/btnSure");
    game.waitFor("pop_tips_goods");
    dismissGoods();
    EXPECT_EQ(yuanbao(), before - 54);
    // Used up, it goes below the rows with exchanges left.
    game.expectText("pop_caishen_store/pnlExchangeRow#1/txtLeft", "剩余次数:3/3");
}

TEST_F(CaishenJourney, TheLogListsOtherPlayersDigsPageByPageAndTheRankingShowsFiftyPlaces) {
    game.tap("sys_caishenbaozang/btnLog");
    game.waitFor("pop_caishen_log/pnlLine#1");
    game.awaitReplies();
    // 34 records of others in four pages and an empty one; the own log in one page and an empty one.
    const auto pages = game.server().received(M_Activity::getCSBZSeekingLog);
    EXPECT_EQ(pages.size(), 7u);
    const auto& log = model<ActivityModel>().getSortedLog();
    EXPECT_GE(log[0].size(), 34u);
    EXPECT_EQ(log[1].size(), 1u);
    EXPECT_NE(game.textOf("pop_caishen_log/pnlLine#1/txtLine").find("上仙洪福齐天"), std::string::npos);
    game.tap("pop_caishen_log/btnOwn");
    game.waitFor("pop_caishen_log/pnlLine#1");
    EXPECT_FALSE(game.isShown("pop_caishen_log/pnlLine#2"));
    game.tap("pop_caishen_log/btnClose");

    game.tap("sys_caishenbaozang/btnRank");
    game.waitFor("pop_caishen_ranking/pnlRankRow#1/txtName");
    game.expectText("pop_caishen_ranking/txtMyValue", "86");
    game.tap("pop_caishen_ranking/btnSwitch");
    game.expectText("pop_caishen_ranking/txtSwitch", "查看排行");
    game.expectText("pop_caishen_ranking/pnlRewardRow#4/txtPlaces", "4");
}

TEST_F(CaishenJourney, AStalledDigLandsOnceAndTheEndOfTheEventStopsEveryButton) {
    // A double tap on a stalled server sends one dig, which lands when the server answers.
    game.server().setSilent(true);
    game.tap("sys_caishenbaozang/btnOpenOne", 2);
    game.wait(3);
    game.expectText("sys_caishenbaozang/txtFree", "1");
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods");
    dismissGoods();
    game.expectText("sys_caishenbaozang/txtFree", "0");
    EXPECT_EQ(game.server().received(M_Activity::reqOperate).size(), 1u);

    game.serve([&] { standin::endLimited(*player, kCaishen); });
    game.expectText("sys_caishenbaozang/txtDigTime", "活动已结束");
    game.expectText("sys_caishenbaozang/txtClaimTime", "活动已结束");
    game.tap("sys_caishenbaozang/btnStore");
    game.expectToast("财神宝藏活动已结束");
    EXPECT_FALSE(game.isShown("pop_caishen_store"));
}

}  // namespace
}  // namespace cloudstep
