/*
 * Checks the arithmetic of a group-buy page: how full the scale is for a number of buys, where
 * each stage's mark stands on it, and which discount and price a row gives.
 */
#include <gmock/gmock.h>

#include "game/activities/groupbuy/groupbuy_rules.h"

namespace cloudstep {
namespace {

std::vector<GroupBuyStage> stages(std::initializer_list<std::pair<std::int64_t, std::int64_t>> list) {
    std::vector<GroupBuyStage> built;
    for (const auto& [discount, buys] : list) built.push_back({.discount = discount, .buys = buys});
    return built;
}

TEST(GroupBuyRules, TheScaleFillsAShareForEachStageReachedAndPartOfTheNext) {
    const auto four = stages({{9, 100}, {8, 200}, {7, 300}, {6, 400}});
    // 250 buys reach two of the four stages, worth 0.5, and stand halfway from 200 to 300, which
    // adds half of the next 0.25.
    EXPECT_DOUBLE_EQ(groupBuyFill(four, 250), 0.625);
    EXPECT_DOUBLE_EQ(groupBuyFill(four, 0), 0);
    EXPECT_DOUBLE_EQ(groupBuyFill(four, 9999), 1);
    // A stage that needs nothing fills nothing; the five others share the scale.
    const auto six = stages({{9, 0}, {8, 10}, {7, 20}, {6, 30}, {5, 40}, {4, 50}});
    EXPECT_DOUBLE_EQ(groupBuyFill(six, 0), 0);
    EXPECT_DOUBLE_EQ(groupBuyFill(six, 10), 0.2);
    EXPECT_TRUE(groupBuyFill({}, 5) == 0);
}

TEST(GroupBuyRules, MarksStandAtTheirShareAndSixBeginAtTheStart) {
    EXPECT_DOUBLE_EQ(groupBuyMark(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(groupBuyMark(5, 5), 1);
    EXPECT_DOUBLE_EQ(groupBuyMark(1, 6), 0);
    EXPECT_DOUBLE_EQ(groupBuyMark(6, 6), 1);
}

TEST(GroupBuyRules, TheDiscountIsThatOfTheLastStageReachedAndThePriceRoundsDown) {
    ActShopRow row{.oldPrice = 615};
    row.stages = stages({{9, 10}, {8, 50}});
    // Below the first stage the discount is 0, which leaves the old price whole.
    EXPECT_EQ(row.discountAt(9), 0);
    EXPECT_EQ(row.priceAt(9), 615);
    EXPECT_EQ(row.discountAt(10), 9);
    // A discount of 9 charges nine tenths: 615 * 9 / 10 is 553.5, cut to 553.
    EXPECT_EQ(row.priceAt(10), 553);
    EXPECT_EQ(row.discountAt(1000), 8);
    row.stages = stages({{9, 0}});
    EXPECT_EQ(row.discountAt(0), 9);
}

}  // namespace
}  // namespace cloudstep
