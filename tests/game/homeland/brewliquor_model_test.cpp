// The brewery's records and lists on the sample tables and a homeland bag filled by hand.
#include <gtest/gtest.h>

#include "game/homeland/brewery/brewliquor_model.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

constexpr GoodsId kDisciple{350014};

M_BrewLiquor::Attr attr(int type, std::int64_t value) {
    return {.attrType = type, .attrValue = value};
}

class Brewery : public testing::Test {
protected:
    // Each loaded bag gets an info without items first, as hold() sends only updates.
    Brewery() {
        for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
    }

    static BrewliquorModel& brewery() { return model<BrewliquorModel>(); }

    // No bagType is named here, so the update relies on the default one; the liquors must end up
    // in the bag that getLiquorClassifyByIndex reads.
    void hold(GoodsId goodsId, Amount count) {
        Item item{.itemId = ItemId(++_lastId), .goodsId = goodsId, .count = count};
        model<BagModel>().updateBagInfo({.itemList = std::vector{item}});
    }

    // A missing record reads as an empty list here, so a test that must tell the two apart has to
    // ask getAffinityInfoById itself.
    static AffinityAttrs stored() { return brewery().getAffinityAddAttr(kDisciple).value_or(AffinityAttrs{}); }

private:
    Services _services;
    int _lastId = 900;
};

TEST_F(Brewery, IncrementsAddToTheirOwnTypeAndNewTypesJoinUpToThree) {
    struct Case {
        std::string_view what;
        std::vector<M_BrewLiquor::Attr> before;
        std::vector<M_BrewLiquor::Attr> increments;
        AffinityAttrs after;
    };
    // Increments are matched by type and not by position: the second case gives 104 before 101 and
    // still ends at 30 + 5 = 35 and 300 + 50 = 350. In the last case three types are stored, so
    // 105 is dropped, while 102 in the same call still grows from 2 to 3.
    const std::vector<Case> cases{
        {"none stored takes the increments", {}, {attr(101, 5), attr(104, 50)}, {{101, 5}, {104, 50}}},
        // Two stored: the increments add, where they once replaced the totals.
        {"two stored add up", {attr(101, 30), attr(104, 300)}, {attr(104, 50), attr(101, 5)}, {{101, 35}, {104, 350}}},
        {"a new type joins the two",
         {attr(101, 30), attr(104, 300)},
         {attr(102, 7)},
         {{101, 30}, {104, 300}, {102, 7}}},
        {"no fourth type",
         {attr(101, 1), attr(102, 2), attr(104, 3)},
         {attr(105, 9), attr(102, 1)},
         {{101, 1}, {102, 3}, {104, 3}}},
    };
    for (const Case& c : cases) {
        // Sets the whole record anew, which keeps the cases independent of each other; only the
        // next call adds.
        brewery().setAffinityInfo(kDisciple, {.affinityLevel = 2, .addAttrs = c.before});
        brewery().updateAffinity(kDisciple,
                                 {.affinityExp = 10, .affinityLevel = 3, .tipsy = 4, .addAttrs = c.increments});
        EXPECT_EQ(stored(), c.after) << c.what;
        // The level is replaced by the update, not added like the attributes: 2 becomes 3, not 5.
        EXPECT_EQ(brewery().getAffinityInfoById(kDisciple)->affinityLevel, 3) << c.what;
    }
}

TEST_F(Brewery, AResetZeroesTheRecordAndKeepsTheTypesAndAStrangerHasNoRecord) {
    EXPECT_FALSE(brewery().getAffinityInfoById(kDisciple));
    // Unlike the affinity record, the capacity of an unknown disciple comes back as a record at
    // level 0, so callers need not check for absence.
    EXPECT_EQ(brewery().getLiquorCapacityInfo(kDisciple).capacityLevel, 0);
    // Increments for a disciple with no record change nothing.
    brewery().updataAffinityInfo(kDisciple, {{101, 5}});
    EXPECT_FALSE(brewery().getAffinityInfoById(kDisciple));

    brewery().setAffinityInfo(kDisciple, {.affinityExp = 40,
                                          .affinityLevel = 4,
                                          .tipsy = 20,
                                          .addAttrs = std::vector{attr(101, 30), attr(104, 300), attr(102, 8)}});
    brewery().setLiquorCapacityInfo(kDisciple, {.capacityLevel = 2, .capacityExp = 70});
    // An update with no values is the reset: the numbers go to 0, but the attribute types stay,
    // each at 0, as stored() shows below.
    brewery().updateAffinity(kDisciple, {});
    brewery().updateLiquorCapacity(kDisciple, {});
    const AffinityRecord record = *brewery().getAffinityInfoById(kDisciple);
    // One sum stands for three checks; it is 0 only if all three are, as long as none is negative.
    EXPECT_EQ(record.affinityExp + record.affinityLevel + record.tipsy, 0);
    EXPECT_EQ(stored(), (AffinityAttrs{{101, 0}, {104, 0}, {102, 0}}));
    const CapacityRecord capacity = brewery().getLiquorCapacityInfo(kDisciple);
    // The same empty update treats capacity differently: the level and capacityExp survive, and
    // only liquorCapacityExp reads 0.
    EXPECT_EQ(capacity.capacityLevel, 2);
    EXPECT_EQ(capacity.capacityExp, 70);
    EXPECT_EQ(capacity.liquorCapacityExp, 0);
}

TEST_F(Brewery, TheMercenaryBonusMergesOneGoodsIntoOneMarkedEntry) {
    // The two 134001 entries are not neighbours and carry their numbers in different fields, count
    // and amount; they still become one entry of 3 + 4 = 7 at the place of the first.
    const RewardList bonus = mercenaryGoods({{.goodsId = GoodsId{134001}, .count = 3},
                                             {.goodsId = GoodsId{134011}, .count = 1},
                                             {.goodsId = GoodsId{134001}, .amount = 4}});
    ASSERT_EQ(bonus.size(), 2U);
    EXPECT_EQ(bonus[0].goodsId, GoodsId{134001});
    EXPECT_EQ(bonus[0].amount, 7);
    EXPECT_TRUE(bonus[0].mercenary && bonus[1].mercenary);
    EXPECT_TRUE(mercenaryGoods({}).empty());
}

TEST_F(Brewery, ACategoryListsItsLiquorsInEitherOrder) {
    // The qualities are held in the order 3, 2, 4, so neither expected order can come from the
    // bag's own order.
    hold(GoodsId{134001}, 2);  // category 1, quality 3
    hold(GoodsId{134003}, 5);  // category 1, quality 2
    hold(GoodsId{134002}, 1);  // category 1, quality 4
    hold(GoodsId{134011}, 4);  // category 2
    const auto ids = [](const std::vector<StoreEntry>& list) {
        std::vector<GoodsId> found;
        for (const StoreEntry& entry : list) found.push_back(entry.goodsId);
        return found;
    };
    using Sort = BrewliquorModel::SortState;
    // descending puts the best quality first and positive the lowest. A category with no liquor
    // held, like 3 below, gives an empty list.
    EXPECT_EQ(ids(BrewliquorModel::getLiquorClassifyByIndex(1, Sort::descending)),
              (std::vector{GoodsId{134002}, GoodsId{134001}, GoodsId{134003}}));
    EXPECT_EQ(ids(BrewliquorModel::getLiquorClassifyByIndex(1, Sort::positive)),
              (std::vector{GoodsId{134003}, GoodsId{134001}, GoodsId{134002}}));
    EXPECT_EQ(ids(BrewliquorModel::getLiquorClassifyByIndex(2, Sort::positive)), std::vector{GoodsId{134011}});
    EXPECT_TRUE(BrewliquorModel::getLiquorClassifyByIndex(3, Sort::positive).empty());
}

TEST_F(Brewery, TheFeastCountAndTheEntertainedFriends) {
    Owner listener;
    int fired = 0;
    // The callback ignores the amount and just counts, which shows that reading the feast count
    // fires nothing and setting it fires once.
    brewery().EVENT_FEAST_INFO.subscribe(listener.guard([&fired](Amount) { ++fired; }));
    EXPECT_EQ(brewery().getLiquorFeast(), 0);
    EXPECT_EQ(fired, 0);
    brewery().setLiquorFeast(2);
    EXPECT_EQ(brewery().getLiquorFeast(), 2);
    EXPECT_EQ(fired, 1);
    // Setting the feast count does not mark the brewery as entered.
    EXPECT_FALSE(brewery().isEntered());
    brewery().setEntertainRole({RoleId{7}, RoleId{9}});
    EXPECT_TRUE(brewery().isEntertainMy(RoleId{9}));
    EXPECT_FALSE(brewery().isEntertainMy(RoleId{8}));
}

// The bonus is stored in hundredths of a percent: 500 / 100 = 5. Trailing zeros go as well, so 250
// gives 2.5% and not 2.50%.
TEST(BreweryText, ACapacityBonusDropsAWholeNumbersDecimals) {
    EXPECT_EQ(capacityBonusText(500), "5%");
    EXPECT_EQ(capacityBonusText(250), "2.5%");
    EXPECT_EQ(capacityBonusText(1234), "12.34%");
    EXPECT_EQ(capacityBonusText(0), "0%");
}

}  // namespace
}  // namespace cloudstep
