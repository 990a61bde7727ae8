// The drinking screen's arithmetic on the sample tables: tipsy states, the bars at the top levels, the highlighted
// figure, the list arrows and the affinity bar's run across levels.
#include <gtest/gtest.h>

#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/drink_rules.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

class DrinkRules : public testing::Test {
    Services _services;
};

TEST_F(DrinkRules, ATipsyValueReachesAStateOnlyPastItsThreshold) {
    // The thresholds are 30, 60 and 100.
    const std::vector<std::pair<std::int64_t, int>> cases{{0, 1},  {30, 1},  {31, 1}, {60, 1},
                                                          {61, 2}, {100, 2}, {101, 3}};
    for (const auto& [tipsy, state] : cases) EXPECT_EQ(tipsyState(tipsy), state) << tipsy;
}

TEST_F(DrinkRules, TheTopLevelsMeasureAgainstTheLevelBelow) {
    EXPECT_EQ(BrewliquorModel::affinityBarNeed(3), 550);
    EXPECT_EQ(BrewliquorModel::affinityBarNeed(10), 3300);
    EXPECT_EQ(capacityBarNeed(2), 200);
    EXPECT_EQ(capacityBarNeed(7), 950);
    EXPECT_EQ(capacityBonusText(1250), "12.5%");
    EXPECT_EQ(affinityPercent(30, 100), 30);
    EXPECT_EQ(affinityPercent(5, 0), 0) << "no need reads as empty";
    EXPECT_EQ(affinityPercent(500, 100), 100);
}

TEST_F(DrinkRules, TheLargestFigureStandsOutTheFirstOfEqualOnes) {
    EXPECT_EQ(highlightOf({5, 10, 7}), 1U);
    EXPECT_EQ(highlightOf({10, 10, 3}), 0U);
    EXPECT_EQ(highlightOf({1, 2, 2}), 1U);
}

TEST_F(DrinkRules, ListArrowsStepAViewForEveryFiveAndFewerJumpToAnEnd) {
    EXPECT_EQ(listArrowStep(4), 100);
    EXPECT_EQ(listArrowStep(10), 50);
    EXPECT_EQ(listArrowStep(12), 50);
    // At its start the list stands where the arrows left it.
    EXPECT_EQ(listPercent(0, 500, 1000, 50), 50);
    EXPECT_EQ(listPercent(200, 500, 1000, 0), 50);
    EXPECT_EQ(listPercent(700, 500, 1000, 0), 100);
    EXPECT_EQ(listPercent(500, 500, 1000, 0), 0) << "an offset on a view's edge lies in none";
}

TEST_F(DrinkRules, ABarRunningTwoLevelsPassesZeroTwiceAndCountsEachLevelsNeed) {
    // Level 1 at 100 of 200 to level 3 at 275 of 550: half a bar to half a bar, two levels on.
    const std::vector<BarFrame> frames = barRun(1, 100, 3, 275);
    ASSERT_EQ(frames.size(), 100U);
    EXPECT_EQ(std::ranges::count(frames, 0.0F, &BarFrame::percent), 2);
    EXPECT_EQ(frames[0], (BarFrame{.percent = 52, .level = 1, .exp = 104, .need = 200}));
    EXPECT_EQ(frames[30], (BarFrame{.percent = 12, .level = 2, .exp = 42, .need = 350}));
    EXPECT_EQ(frames.back(), (BarFrame{.percent = 50, .level = 3, .exp = 275, .need = 550}));
    for (const BarFrame& frame : frames) EXPECT_LE(frame.level, 3);

    // Within a level it only climbs; standing still or falling back it does not move.
    const std::vector<BarFrame> within = barRun(2, 100, 2, 200);
    ASSERT_EQ(within.size(), 15U);
    EXPECT_EQ(within.back().exp, 200);
    EXPECT_TRUE(barRun(2, 100, 2, 100).empty());
    EXPECT_TRUE(barRun(2, 100, 1, 100).empty());

    // The top level has no need of its own: it is scaled by the one below.
    const std::vector<BarFrame> top = barRun(9, 3000, 10, 0);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.back(), (BarFrame{.percent = 0, .level = 10, .exp = 0, .need = 3300}));

    // A level beyond every row, as a hostile reply might claim, does not run for a minute.
    EXPECT_EQ(barRun(3, 100, 99, 5).size(), 1U);
}

TEST_F(DrinkRules, TheRolesOwnNameStaysTextInTheDeadDrunkNotice) {
    // The markup reader resolves no entities, so a name is kept as text by the chat's own escaping.
    const std::string notice = deadDrunkNotice(GoodsId{321001}, 5, "<img src=x/>醉&lt;仙</font>");
    EXPECT_EQ(notice.find("<img"), std::string::npos);
    EXPECT_EQ(notice.find("</font></font>"), std::string::npos);
    EXPECT_NE(notice.find("已经酩酊大醉"), std::string::npos);
    EXPECT_EQ(deadDrunkNotice(GoodsId{350013}, 5, "x"), "道友<font color=#FE863E>殷红绡</font>已经酩酊大醉");
}

}  // namespace
}  // namespace cloudstep
