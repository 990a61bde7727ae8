/*
 * Checks which trials a day opens, which difficulty a role may fight, and what a trial pays. The
 * day is first reduced to a mode, from which the page and slot orders follow; the calendar test
 * runs the same rules from real timestamps. Difficulties are named by ids made of the trial and
 * the step, such as 206 for trial 2, step 6, and progress is counted from the cleared ids of one
 * trial. Levels and rewards come from the configured rows.
 */
#include "game/challenges/trial/trial_rules.h"

#include <gtest/gtest.h>

#include "game/base/trial_config.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

class TrialRules : public testing::Test {
    Services _services;
};

// Qinglong (1) opens on Monday, Wednesday, Friday and Saturday, Baihu (2) on Tuesday, Thursday and Saturday.
TEST_F(TrialRules, TheDayOpensAllFourOnSundaysOnTheFirstDayAndWhenBothAskedTrialsOpen) {
    // Weekdays count from 0 for Sunday. Saturday opens all four because both trials named above
    // are open then, and a Monday does so only as the first day.
    const struct {
        int weekday;
        bool firstDay;
        TrialDayMode mode;
    } cases[] = {{0, false, TrialDayMode::allOpen},   {6, false, TrialDayMode::allOpen},
                 {1, true, TrialDayMode::allOpen},    {1, false, TrialDayMode::secondPair},
                 {2, false, TrialDayMode::firstPair}, {5, false, TrialDayMode::secondPair}};
    for (const auto& c : cases) EXPECT_EQ(trialDayMode(c.weekday, c.firstDay), c.mode) << c.weekday << c.firstDay;
    EXPECT_EQ(trialPages(TrialDayMode::allOpen), (std::vector<int>{2, 3, 1, 4}));
    // Pages list the open trials alone, while slots keep all four and put the open pair first.
    EXPECT_EQ(trialPages(TrialDayMode::firstPair), (std::vector<int>{2, 3}));
    EXPECT_EQ(trialSlots(TrialDayMode::firstPair), (std::array<int, 4>{2, 3, 1, 4}));
    EXPECT_EQ(trialSlots(TrialDayMode::secondPair), (std::array<int, 4>{1, 4, 2, 3}));
    EXPECT_FALSE(isTrialOpenOn(TrialDayMode::secondPair, 2));
}

// The calendar's seven days from Monday 2024-06-03: the rows name Monday to Saturday, and Sunday opens all four, as
// does the day the trials opened for the role.
TEST(TrialDays, EachDayOfTheWeekOpensItsTrialsAndSundayAndTheFirstDayOpenAll) {
    Services services;
    // The clock has to be replaced before the server time is first read, so that the week starts
    // at the same known moment on each run.
    services.provide<Clock, ManualClock>();
    const std::int64_t monday = serverTime().getTime();
    // Far enough back that the rule of the first day can't open everything by itself.
    const std::int64_t longAgo = monday - 30 * kSecondsPerDay;
    const std::vector<int> pair14{1, 4};
    const std::vector<int> pair23{2, 3};
    const std::vector<int> all{1, 2, 3, 4};
    const std::vector<int> week[] = {pair14, pair23, pair14, pair23, pair14, all, all};
    for (int day = 0; day < 7; ++day) {
        const std::int64_t now = monday + day * kSecondsPerDay;
        // This weekday runs from 1 for Sunday to 7 for Saturday, one more than trialDayMode takes:
        // Monday, day 0, gives 2 and Sunday, day 6, gives 1.
        EXPECT_EQ(serverTime().getTimeDate(now).wday, (day + 1) % 7 + 1) << day;
        EXPECT_EQ(trialsOpenAt(now, longAgo), week[day]) << "day " << day << " from Monday";
        EXPECT_EQ(trialsOpenAt(now, now - 3600), all) << "the first day, " << day;
    }
}

TEST_F(TrialRules, TheBadgeShowsTheHighestDifficultyTheRoleMayFightNow) {
    // Difficulty 3 of Qinglong asks for level 38, difficulty 4 for 43.
    const struct {
        // The badge counts from 0, so 2 stands for difficulty 3. Clearing 101 and 102 gives 2 at
        // level 50, but only 1 at level 36, which is below the 38 asked. Ids of trial 4 don't
        // count for trial 1, and with all six cleared the badge stays at the last, 5.
        std::vector<std::int64_t> cleared;
        int level;
        int badge;
    } cases[] = {{{}, 50, 0},
                 {{401, 402}, 50, 0},
                 {{101, 102}, 50, 2},
                 {{102, 101, 402}, 36, 1},
                 {{101, 102, 103}, 43, 3},
                 {{101, 102, 103, 104, 105, 106}, 30, 5}};
    for (const auto& c : cases) EXPECT_EQ(trialBadge(c.cleared, 1, c.level), c.badge) << c.cleared.size() << c.level;
}

TEST_F(TrialRules, ADifficultyOpensOnceThoseBeforeItAreClearedAndTheLevelAllows) {
    // The arguments are the difficulty counted from 0, the number cleared, the level asked and the
    // role's level. Reaching the level exactly is enough, but a high level doesn't make up for a
    // difficulty that was skipped.
    EXPECT_TRUE(isDifficultyOpen(0, 0, 28, 28));
    EXPECT_FALSE(isDifficultyOpen(0, 0, 28, 27));
    EXPECT_FALSE(isDifficultyOpen(1, 0, 28, 50));
    EXPECT_TRUE(isDifficultyOpen(2, 2, 38, 50));
    EXPECT_FALSE(isDifficultyOpen(3, 2, 43, 50));
    EXPECT_EQ(clearedOf({101, 102, 401, 999}, 1), 2);
}

TEST_F(TrialRules, RoundsPayTheirOwnRowAndDamageTheLastRowItReaches) {
    const ElementsLevelRow& rounds = *trialLevel(1, 1);
    // Rounds need a row of exactly that number, so 9 pays nothing. Damage takes the highest row it
    // has reached: 450000 is paid by the row below it, and 99999 falls short of the first.
    EXPECT_EQ(trialScoreReward(rounds, true, 3), (GoodsAmounts{{GoodsId(100001), 3000}}));
    EXPECT_EQ(trialScoreReward(rounds, true, 4), (GoodsAmounts{{GoodsId(100001), 4000}, {GoodsId(101001), 1}}));
    EXPECT_TRUE(trialScoreReward(rounds, true, 9).empty());
    const ElementsLevelRow& damage = *trialLevel(2, 1);
    EXPECT_TRUE(trialScoreReward(damage, false, 99999).empty());
    EXPECT_EQ(trialScoreReward(damage, false, 450000), (GoodsAmounts{{GoodsId(100001), 2000}}));
    EXPECT_EQ(trialLevel(2, 6)->id, 206);
    EXPECT_EQ(trialLevel(9, 1), nullptr);
}

}  // namespace
}  // namespace cloudstep
