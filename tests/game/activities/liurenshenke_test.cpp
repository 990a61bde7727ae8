/*
 * Checks the liurenshenke rules: turn, token and reset prices read from the local table, chest
 * stretches, the sort key of tasks and the countdown line.
 */
#include <gmock/gmock.h>

#include "game/activities/liurenshenke/liurenshenke_rules.h"
#include "game/common/chest_bar.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

TEST(LiurenRules, TurnsCostByTheCardsUpAndTokensByTheirTier) {
    Services services;
    const LiurenRows rows = readLiurenRows({.data = localActRows(kLiuren)});
    // The rows are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(rows.turnCost && rows.purchase && rows.reset);
    EXPECT_EQ(liurenTurnCost(*rows.turnCost, 0), 5);
    EXPECT_EQ(liurenTurnCost(*rows.turnCost, 3), 14);
    EXPECT_EQ(liurenTurnCost(*rows.turnCost, 8), 26);
    EXPECT_EQ(liurenNextPrice(*rows.purchase, 0), 400);
    // The list has 9999 prices; beyond it the last one goes on.
    EXPECT_EQ(liurenNextPrice(*rows.purchase, 20000), 400);
    EXPECT_EQ(liurenTierPrices(*rows.purchase).size(), 9999u);
    EXPECT_EQ(rows.resetCap(), 5);
    EXPECT_EQ(rows.resetPrice().amount, 1000);
    ASSERT_EQ(rows.chests.size(), 4u);
    EXPECT_EQ(rows.pool.size(), 8u);
}

TEST(LiurenRules, TheStripsStretchesTheTasksOrderAndTheClock) {
    EXPECT_DOUBLE_EQ(chestStretchFill(12, 8, 16), 0.5);
    EXPECT_EQ(chestStretchFill(16, 16, 16), 1);
    EXPECT_EQ(chestStretchFill(15, 16, 16), 0);
    const ActivityConfRow row{.id = 80, .cells = {{"order", ActValue(Json(3))}}};
    const ActivitySubState claimable{.complete = true};
    const ActivitySubState taken{.finish = true, .complete = true};
    // The key is the row's order, 3, less 1000 when claimable and plus 1000 once taken. Sorted
    // ascending, claimable tasks lead and taken ones go last.
    EXPECT_EQ(liurenTaskKey(row, &claimable), -997);
    EXPECT_EQ(liurenTaskKey(row, &taken), 1003);
    EXPECT_EQ(liurenTaskKey(row, nullptr), 3);
    EXPECT_EQ(liurenClock(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "活动截止时间:02天03时04分05秒");
    // Under a day the day part is dropped.
    EXPECT_EQ(liurenClock(3 * 3600 + 4 * 60 + 5), "活动截止时间:03时04分05秒");
}

}  // namespace
}  // namespace cloudstep
