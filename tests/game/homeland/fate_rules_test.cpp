/*
 * Checks the fate bonus first with sums and level rows built by hand, then against the loaded
 * table. sumActiveFates folds the active fates into counts, percentage sums and a flat extra, and
 * fateBonus applies one level's row to them. Rows are looked up by fateRowOf, so that test keeps a
 * Services alive while it reads the table.
 */
#include <gtest/gtest.h>

#include "game/homeland/fairy/fate_rules.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(FateRules, ALevelAddsToEachActivePercentageAndShareOfAFlatValue) {
    const FateSums sums =
        sumActiveFates({{{.name = "攻击", .ratio = true, .value = 500}},
                        {{.name = "暴击", .ratio = true, .value = 300}, {.name = "速度", .value = 40}}});
    EXPECT_EQ(sums.attackCount, 1);
    EXPECT_EQ(sums.hpCount + sums.defenceCount, 0) << "other percentages count for nothing";
    ASSERT_TRUE(sums.extra);
    EXPECT_EQ(sums.extra->first, "速度");
    const FateBonus before = fateBonus(sums, HxlFateRow{.percentAdd = 0, .valueAdd = 0});
    // Percentages are held in hundredths: attack goes from 500 / 100 = 5 to (500 + 100) / 100 = 6.
    // The flat value grows by ten-thousandths of itself: 40 + 40 * 2500 / 10000 = 50.
    const FateBonus after = fateBonus(sums, HxlFateRow{.percentAdd = 100, .valueAdd = 2500});
    EXPECT_EQ(before.total, 0);
    EXPECT_EQ(before.attack, 5);
    EXPECT_EQ(after.total, 1);
    EXPECT_EQ(after.attack, 6);
    EXPECT_EQ(after.hp, 0);
    ASSERT_TRUE(after.extra);
    EXPECT_EQ(after.extra->second, 50);
    EXPECT_EQ(fateBonus(sumActiveFates({}), HxlFateRow{.percentAdd = 100}).total, 0) << "no active fate, no bonus";
    EXPECT_EQ(fateLevelName(0), "零");
    EXPECT_EQ(fateLevelName(5), "五");
}

TEST(FateRules, TheRowOfALevelAndTheTop) {
    Services services;
    ASSERT_NE(fateRowOf(0), nullptr);
    EXPECT_EQ(fateRowOf(0)->fateLV, 0);
    EXPECT_EQ(fateRowOf(99)->fateLV, config<HxlFateRow>().back().fateLV) << "past the table, its last row";
    EXPECT_FALSE(isTopFateLevel(0));
    EXPECT_TRUE(isTopFateLevel(config<HxlFateRow>().back().fateLV));
}

}  // namespace
}  // namespace cloudstep
