// The alchemy's rules on the sample tables and a bag filled by hand.
#include <gtest/gtest.h>

#include <set>
#include "game/homeland/alchemy/alchemy_model.h"

#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

constexpr GoodsId kGrain{132001};    // kind 1, quality 2
constexpr GoodsId kLingzhi{132003};  // kind 3, quality 4
constexpr GoodsId kGrass{123104};    // kind 1, quality 2
constexpr GoodsId kLotus{123106};    // kind 3, quality 4
constexpr GoodsId kRecipe{121001};   // 3 grain, 2 grass and itself
constexpr GoodsId kRecipe2{121002};  // 2 lingzhi, 1 lotus and itself

class Alchemy : public testing::Test {
protected:
    // hold() sends only updates, so each loaded bag first gets an info of its own with no items in
    // it.
    Alchemy() {
        for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
    }

    static AlchemyModel& alchemy() { return model<AlchemyModel>(); }

    // Each call makes a new record, numbered from 701, even for goods already held. The goods need
    // a row, because its storePlace decides which bag receives the update.
    ItemId hold(GoodsId goodsId, Amount count) {
        Item item{.itemId = ItemId(++_lastId), .goodsId = goodsId, .count = count};
        model<BagModel>().updateBagInfo(
            {.bagType = config<GoodsRow>().at(goodsId).storePlace, .itemList = std::vector{item}});
        return item.itemId;
    }

private:
    Services _services;
    int _lastId = 700;
};

TEST_F(Alchemy, HerbsComeBestFirstAndAHerbThatNoRowHasIsLeftOut) {
    hold(kGrain, 4);
    hold(kLotus, 1);
    hold(kGrass, 2);
    hold(kLingzhi, 3);
    std::vector<GoodsId> order;
    for (const HerbRecord& herb : alchemy().getPillData()) order.push_back(herb.goodsId);
    // Both pairs tie on quality, and the lower goods id leads in each: grass comes before grain
    // although grain was held first.
    EXPECT_EQ(order, (std::vector{kLotus, kLingzhi, kGrass, kGrain}));
}

TEST_F(Alchemy, TheRequestNamesTheSlotsInOrderAndAsksForAtMostAHundred) {
    const ItemId grain = hold(kGrain, 4);
    const ItemId lotus = hold(kLotus, 1);
    const ItemId grass = hold(kGrass, 2);
    EXPECT_FALSE(alchemy().getAlchemy(1)) << "empty slots";
    // The slots are filled out of order, 3, 1, 2, so the request below can only be right if it
    // goes by slot number: 1 is left, 2 is main, 3 is right.
    alchemy().addChoosedPill({.itemId = grass, .goodsId = kGrass, .count = 2}, 3);
    alchemy().addChoosedPill({.itemId = grain, .goodsId = kGrain, .count = 4}, 1);
    EXPECT_FALSE(alchemy().getAlchemy(1)) << "slot 2 is empty";
    alchemy().addChoosedPill({.itemId = lotus, .goodsId = kLotus, .count = 1}, 2);
    const std::optional<AlchemyAsk> ask = alchemy().getAlchemy(250);
    ASSERT_TRUE(ask);
    EXPECT_EQ(*ask->leftMaterialsId, kGrain);
    EXPECT_EQ(*ask->mainMateriaId, kLotus);
    EXPECT_EQ(*ask->rightMaterialsId, kGrass);
    // The limit does not come from the bag: 250 is cut to 100 although a single lotus is held.
    EXPECT_EQ(*ask->times, 100);

    // The lotus is used up: the slot stays filled, at 0, and asks for nothing.
    model<BagModel>().updateBagInfo(
        {.bagType = BagType::HOMELAND, .itemList = std::vector{Item{.itemId = lotus, .goodsId = kLotus, .count = 0}}});
    alchemy().updateChoosedPill();
    // This list counts from 0 while addChoosedPill numbers its slots from 1, so [1] is slot 2, the
    // lotus.
    ASSERT_TRUE(alchemy().getChoosedPill()[1]);
    EXPECT_EQ(alchemy().getChoosedPill()[1]->count, 0);
    EXPECT_FALSE(alchemy().getAlchemy(1));
}

TEST_F(Alchemy, OneKeyAddNeedsThreeRecordsAndUsesThreeDistinctOnes) {
    hold(kGrain, 4);
    hold(kLotus, 1);
    EXPECT_FALSE(alchemy().randomChoosePill());
    // A refusal must leave the slots untouched, not half filled with the two records at hand.
    for (const auto& slot : alchemy().getChoosedPill()) EXPECT_FALSE(slot);
    hold(kGrass, 2);
    EXPECT_TRUE(alchemy().randomChoosePill());
    std::set<ItemId> chosen;
    // value() throws on an empty slot, so this also proves that three slots were filled. Grain has
    // a count of 4, yet its record may be used only once.
    for (const auto& slot : alchemy().getChoosedPill()) chosen.insert(slot.value().itemId);
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(Alchemy, ABowlAtAHundredMayBeExchangedAndAnUpdateKeepsToItsBowl) {
    EXPECT_FALSE(alchemy().isCanExchange());
    // No bowls have been set yet, so this update has to bring in all three, not just bowl 2.
    alchemy().updateSlagInfo(2, 40);
    EXPECT_EQ(alchemy().getSlagInfo().size(), 3u);
    EXPECT_FALSE(alchemy().isCanExchange());
    alchemy().setSlagInfo(
        {{.slagType = 1, .slagNum = 99}, {.slagType = 2, .slagNum = 100}, {.slagType = 3, .slagNum = 30}});
    EXPECT_TRUE(alchemy().isCanExchange());
    // Bowl 1 keeps its 99, which is one short; had the update touched another bowl or had 99 been
    // enough, the answer would differ.
    alchemy().updateSlagInfo(2, 0);
    EXPECT_FALSE(alchemy().isCanExchange());
}

TEST_F(Alchemy, EveryRecipeHeldMustHaveItsHerbsAndARecipeNeedsNotItself) {
    EXPECT_FALSE(alchemy().isCanCompose()) << "no recipe";
    hold(kRecipe, 1);
    const ItemId grain = hold(kGrain, 2);
    hold(kGrass, 2);
    EXPECT_FALSE(alchemy().isCanCompose()) << "one grain short";
    // Reusing the grain's itemId raises the same record from 2 to 3, where hold() would add a
    // second record.
    model<BagModel>().updateBagInfo(
        {.bagType = BagType::HOMELAND, .itemList = std::vector{Item{.itemId = grain, .goodsId = kGrain, .count = 3}}});
    EXPECT_TRUE(alchemy().isCanCompose());
    hold(kRecipe2, 1);
    hold(kLingzhi, 2);
    // The first recipe still has its herbs, so one complete recipe is not enough once another is
    // held.
    EXPECT_FALSE(alchemy().isCanCompose()) << "the second recipe lacks its lotus";
}

TEST_F(Alchemy, BonusGoodsMergeByGoodsAndTheMercenaryPartComesFirst) {
    // One entry gives its number in count and the other in amount, and both are added: 2 + 3 = 5.
    // The single grain of the second list stays apart, since merging stops at the border between
    // the two parts.
    const std::vector<BonusEntry> bonus = AlchemyModel::getExtraGoods(
        {{.goodsId = kGrain, .count = 2}, {.goodsId = kGrain, .amount = 3}}, {{.goodsId = kGrain, .count = 1}});
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0].amount, 5);
    EXPECT_TRUE(bonus[0].mercenary);
    EXPECT_EQ(bonus[1].amount, 1);
    EXPECT_FALSE(bonus[1].mercenary);
    EXPECT_TRUE(AlchemyModel::getExtraGoods({}, {}).empty());
}

}  // namespace
}  // namespace cloudstep
