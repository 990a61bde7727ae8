/*
 * Checks the price of disciple training, the round counter beside it, pill limits and short level
 * texts. A round can be paid with ten items or with 20 yuanbao, and priceTraining splits the
 * rounds between the two according to what is held.
 */
#include "game/roster/disciple/disciple_growth.h"

#include <gtest/gtest.h>

#include "game/common/gear/gear_texts.h"
#include "game/roster/disciple/disciple_texts.h"
#include "game/roster/disciple/pill_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr GoodsId kPills{101003};
constexpr GoodsId kItem{101002};
constexpr GoodsId kYuanbao{100002};

// Keeps the order of the bill's lines, so the comparisons below also pin that order.
GoodsAmounts neededBy(const TrainingBill& bill) {
    GoodsAmounts needed;
    for (const TrainingBill::Line& line : bill.lines) needed.push_back(line.needed);
    return needed;
}

TEST(TrainingPrice, WholeRoundsArePaidWithTheItemAndTheRestInYuanbao) {
    Services services;
    const auto bill = [](Amount items, Amount yuanbao, Amount pills = 250) {
        return priceTraining(2, 10, 5, {{kPills, pills}, {kItem, items}, {kYuanbao, yuanbao}});
    };
    // Five rounds take 250 pills. Of 39 items, 30 pay three rounds and the other two cost 2 * 20
    // yuanbao; the nine items over pay for nothing.
    EXPECT_EQ(neededBy(bill(39, 40)), (GoodsAmounts{{kPills, 250}, {kItem, 30}, {kYuanbao, 40}}));
    // Nine items do not fill a round, so the item gets no line and all five rounds cost yuanbao.
    EXPECT_EQ(neededBy(bill(9, 40)), (GoodsAmounts{{kPills, 250}, {kYuanbao, 100}}));
    EXPECT_EQ(neededBy(bill(50, 0)), (GoodsAmounts{{kPills, 250}, {kItem, 50}}));
    // Passing true refuses a bill that needs yuanbao, even when enough is held; one paid wholly in
    // items still passes.
    EXPECT_TRUE(bill(39, 40).affordable(false));
    EXPECT_FALSE(bill(39, 40).affordable(true));
    EXPECT_FALSE(bill(39, 39).affordable(false));
    EXPECT_TRUE(bill(50, 0).affordable(true));
    EXPECT_FALSE(bill(50, 0, 249).affordable(false));

    EXPECT_EQ(trainingCost(2, 10, [](GoodsId) { return 10; }).back(), (GoodsAmount{kItem, 10}));
    EXPECT_EQ(trainingCost(2, 10, [](GoodsId) { return 9; }).back(), (GoodsAmount{kYuanbao, 20}));
}

TEST(TrainingPrice, TheCounterStepsOnlyToRoundsThatCanBePaid) {
    struct Case {
        Amount rounds;
        int step;
        Amount most;
        std::optional<Amount> expected;
    };
    // From 1, a step of 10 lands on 10 and not 11, while from 2 it gives 12. A step up past the
    // limit settles on the limit (7), and a step down stops at 1. An empty result means no move:
    // at the limit already, or, from 9 down to 8, still above what can be paid.
    for (const auto& [rounds, step, most, expected] : {Case{1, 10, 99, 10},
                                                       {2, 10, 99, 12},
                                                       {1, 10, 7, 7},
                                                       {1, 10, 1, {}},
                                                       {3, 1, 3, {}},
                                                       {4, -10, 9, 1},
                                                       {9, -1, 5, {}}}) {
        EXPECT_EQ(steppedRounds(rounds, step, [most = most](Amount count) { return count <= most; }), expected)
            << rounds << " by " << step;
    }
}

TEST(Pills, TheLimitIsThatOfTheLastLevelReachedOrElseTheFirst) {
    GoodsRow pill;
    pill.lvUseLimit = {{10, 5}, {20, 8}};
    EXPECT_EQ(PillModel::limitAt(pill, 1), 5);
    // Level 1 lies below the first threshold yet takes its limit. A threshold counts from its own
    // level: 19 still gives 5, 20 gives 8.
    EXPECT_EQ(PillModel::limitAt(pill, 19), 5);
    EXPECT_EQ(PillModel::limitAt(pill, 20), 8);
}

TEST(DiscipleTexts, LevelsAndPercentagesReadShortly) {
    EXPECT_EQ(refineLevelName(0), "零重");
    EXPECT_EQ(meridianLevelName(0), "未培养");
    EXPECT_EQ(meridianLevelName(12), "十二重");
    EXPECT_EQ(refineLevelName(20), "二十重");
    // The figure is in hundredths of a percent, and a trailing zero is dropped.
    EXPECT_EQ(percentText(550), "5.5%");
    EXPECT_EQ(percentText(500), "5%");
}

}  // namespace
}  // namespace cloudstep
