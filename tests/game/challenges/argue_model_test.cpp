/*
 * Checks the arena's rules for rewards, opponents and targets, and the shop's rules for what can
 * be afforded. The fixture supplies fresh services and empty bags, and each test feeds the models
 * directly, as server replies would, then reads the result back. The target list draws on three
 * models at once: the arena builds it from the shop's goods and the mails.
 */
#include "game/challenges/arena/argue_model.h"

#include <gtest/gtest.h>

#include "game/inventory/shop/shop_model.h"
#include "game/social/mail/mail_model.h"
#include "game/stores/bag/bag_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// The first id is the greater one, so a sum sorted by id would put kB first and fail the check on
// the sweeps, which expects the goods in the order they first appear.
constexpr GoodsId kA{101003};
constexpr GoodsId kB{101001};

class ArenaRules : public testing::Test {
protected:
    ArenaRules() {
        // Each of these bags gets a reply without items, so the tests own nothing but what they
        // put in through hold().
        for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
    }

    static ArgueResult fight(GoodsAmounts challengeRewards) { return {.chalRewars = std::move(challengeRewards)}; }
    static GoodsAmounts fixed() { return {{ResType::LJSW, 20}, {ResType::SILBER, 6000}, {ResType::EXP, 300}}; }
    static GoodsAmounts withExtra(GoodsAmounts extra) {
        GoodsAmounts rewards = fixed();
        rewards.insert(rewards.end(), extra.begin(), extra.end());
        return rewards;
    }

    void hold(GoodsId goodsId, Amount count) {
        // A fresh item id for each call keeps a later item from overwriting an earlier one.
        Item item{.itemId = ItemId(++_lastId), .goodsId = goodsId, .count = count};
        model<BagModel>().updateBagInfo({.itemList = std::vector{item}});
    }

private:
    Services _services;
    int _lastId = 0;
};

TEST_F(ArenaRules, ARankTakesTheRewardOfItsBandAndTheOpenBandHoldsEveryRankBeyond) {
    const struct {
        std::int64_t rank;
        // The cases sit on the edges of the bands: 4 and 10 share 420 while 11 falls to 360, and
        // 501 opens the last band, which still serves 2000.
        Amount prestige;
    } cases[] = {{1, 600}, {4, 420}, {10, 420}, {11, 360}, {500, 150}, {501, 100}, {2000, 100}};
    for (const auto& [rank, prestige] : cases) {
        EXPECT_EQ(ArgueModel::getRewardByRankLv(rank).front().amount, prestige) << rank;
    }
}

TEST_F(ArenaRules, WithoutAnOpenBandARankBeyondAllHasNoReward) {
    dbMgr().replaceTable("ranked_rank_reward", R"([{"rankRange": [1, 10], "rankReward": [[100027, 50]]}])");
    // The answer is not an empty list but the three usual goods with an amount of 0.
    EXPECT_EQ(ArgueModel::getRewardByRankLv(11),
              (GoodsAmounts{{ResType::LJSW, 0}, {GoodsId(101003), 0}, {ResType::SILBER, 0}}));
}

TEST_F(ArenaRules, OnlyRewardsPastTheThirdAreExtraAndSweepsSumThemByGoods) {
    ArgueModel& arena = model<ArgueModel>();
    EXPECT_FALSE(arena.getArgueAwardExtraAct()) << "nothing before any challenge";
    arena.updateArgueResult(fight(fixed()), {});
    EXPECT_FALSE(arena.getArgueAwardExtraAct());
    arena.updateArgueResult(fight(withExtra({{kA, 1}, {kB, 2}})), {});
    EXPECT_EQ(arena.getArgueAwardExtraAct(), (GoodsAmounts{{kA, 1}, {kB, 2}}));

    const std::vector<ArgueResult> sweeps{fight(withExtra({{kA, 1}})), fight(withExtra({{kB, 2}})), fight(fixed()),
                                          fight(withExtra({{kA, 3}, {kA, 4}}))};
    // The first three rewards of each fight are skipped, so the plain one adds nothing. The rest
    // are summed by goods: kA 1 + 3 + 4 = 8.
    EXPECT_EQ(ArgueModel::extraRewards(sweeps), (GoodsAmounts{{kA, 8}, {kB, 2}}));
}

TEST_F(ArenaRules, APlaceThatCannotBeDrawnIsLeftOut) {
    ArgueModel& arena = model<ArgueModel>();
    const PlayerData someone{.nickname = "石敢当", .quality = 3, .fightPoint = 9000};
    // The second opponent's model id 999 cannot be drawn and the third has no robotId, so only the
    // first stays.
    arena.updateArgueData(
        {.list = std::vector<ArgueOpponent>{{.rank = 1, .robotId = 1, .modelId = 110101, .playerData = someone},
                                            {.rank = 2, .robotId = 2, .modelId = 999, .playerData = someone},
                                            {.rank = 3, .modelId = 110101, .playerData = someone}},
         .myRank = 40});
    ASSERT_EQ(arena.getArgueList().size(), 1u);
    EXPECT_EQ(arena.getArgueList().front().rank, 1);
}

TEST_F(ArenaRules, TheRankListMovesTheRankWithoutRedrawingTheLadder) {
    ArgueModel& arena = model<ArgueModel>();
    arena.updateArgueData({.myRank = 40});
    int redrawn = 0;
    Owner listener;
    arena.UPDATE_ARGUE_MAIN_LIST.subscribe(listener.guard([&] { ++redrawn; }));
    arena.updateArgueRankData({.myRank = 12});
    EXPECT_EQ(arena.getArgueMyRank(), 12);
    EXPECT_EQ(redrawn, 0);
}

TEST_F(ArenaRules, TheTargetsPutWhatCanBeClaimedFirstAndLeaveOutASoldOutExchange) {
    ArgueModel& arena = model<ArgueModel>();
    ShopModel& shop = model<ShopModel>();
    ASSERT_EQ(arena.getPrestigeParam().size(), 1u) << "the rank mail alone before the shop's list";

    shop.setShopInfos(ShopTyped::LUNJIAN_AWARD, {{.id = 200001, .canBuy = true, .leftCount = 0}});
    ASSERT_EQ(arena.getPrestigeParam().size(), 1u);

    // Not affordable yet but still in stock, so this exchange is listed with its status false,
    // behind the mail that can be claimed. The sold-out one above was left out although it could
    // be bought.
    shop.setShopInfos(ShopTyped::LUNJIAN_AWARD, {{.id = 200002, .canBuy = false, .leftCount = 1}});
    model<MailModel>().setMailData({.list = std::vector<Mail>{{.mailType = MailType::ATTACH, .title = "斗法奖励"}}},
                                   MailType::ATTACH);
    const std::vector<PrestigeTarget> targets = arena.getPrestigeParam();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].aim.id, 21);
    EXPECT_EQ(targets[0].aim.viewName, "pop_reward");
    EXPECT_FALSE(targets[1].status);
    EXPECT_EQ(targets[1].awards, (GoodsAmounts{{GoodsId(111004), 5}}));
}

TEST_F(ArenaRules, AFreeCostBoundsNothingAndAsksNoRecharge) {
    hold(kA, 100);
    hold(kB, 12);
    // 100 / 20 allows 5 and 12 / 5 allows 2, and the smallest decides. A cost of 0 is passed over
    // rather than divided by; if nothing bounds the count, the limit applies, or 1 where there is
    // none.
    EXPECT_EQ(ShopModel::affordableCount({{kA, 20}, {kB, 5}}, {}), 2);
    EXPECT_EQ(ShopModel::affordableCount({{kA, 0}, {kB, 5}}, {}), 2);
    EXPECT_EQ(ShopModel::affordableCount({{kA, 0}}, 4), 4);
    EXPECT_EQ(ShopModel::affordableCount({}, {}), 1);

    const ShopExchange free = ShopModel::planExchange({{ResType::YUANBAO, 0}}, 3);
    EXPECT_FALSE(free.asksCharge);
    EXPECT_EQ(free.step, ShopExchange::Step::choose);
    EXPECT_EQ(free.canBuyNum, 3);
    EXPECT_TRUE(ShopModel::planExchange({{ResType::YUANBAO, 50}}, {}).asksCharge);
    // With a limit of 1 there is no amount to choose, so the purchase goes straight to buying
    // once. 200 is more than the 100 held, and the plan says lacking.
    EXPECT_EQ(ShopModel::planExchange({{kA, 20}}, 1).step, ShopExchange::Step::buyOnce);
    EXPECT_EQ(ShopModel::planExchange({{kA, 200}}, {}).step, ShopExchange::Step::lacking);
}

}  // namespace
}  // namespace cloudstep
