/*
 * Checks the salary estimate, the position a member is paid by, and which salary tasks are shown
 * in what order. The estimate finds the step the points have reached, adds that step's increments,
 * and then adjusts the result for position and opening. The position numbers fed to it are those
 * salaryPosition derives from a member's flags. The estimate and the task order read tables, so
 * those tests build a Services first.
 */
#include <gtest/gtest.h>

#include "game/social/guild_salary/guild_salary_rules.h"

namespace cloudstep {
namespace {

// The steps of the sample table: 50 points 20 yuanbao (+2 each 10), 200 points 50 (+3), 500 points 140 (+4).
TEST(GuildSalaryEstimate, FollowsTheStepThePointsHaveComeTo) {
    Services services;
    struct Case {
        std::int64_t points;
        int position;
        bool opening;
        std::int64_t shown;
    };
    // At 420 points the step of 200 applies: 50 + 220 / 10 * 3 = 116, which position 2 raises to
    // 162. Below the first step, as at 49, the salary is 0. The opening flag lowers the 20 of 50
    // points to 16.
    for (const Case& each : std::vector<Case>{{49, 5, false, 0},
                                              {50, 5, false, 20},
                                              {55, 5, false, 21},
                                              {200, 5, false, 50},
                                              {420, 5, false, 116},
                                              {420, 2, false, 162},
                                              {50, 5, true, 16},
                                              {55, 3, true, 22}}) {
        EXPECT_EQ(salaryEstimate(each.points, each.position, each.opening), each.shown)
            << each.points << " points at position " << each.position;
    }
    EXPECT_EQ(salaryBase(55), 21) << "increments count in fractions";
}

TEST(GuildSalaryPosition, ALeaderWhoIsNotTheChiefIsPaidAsAMember) {
    // No member record at all is also paid as position 5. The leader flag alone changes nothing;
    // chief is what gives 2.
    EXPECT_EQ(salaryPosition(std::nullopt), 5);
    EXPECT_EQ(salaryPosition(GuildMember{.leader = true}), 5);
    EXPECT_EQ(salaryPosition(GuildMember{.leader = true, .chief = true}), 2);
    EXPECT_EQ(salaryPosition(GuildMember{.viceChief = true}), 3);
    EXPECT_EQ(salaryPosition(GuildMember{.captain = true}), 4);
}

M_Task::TaskRecord task(std::int64_t id, bool finished) {
    return {.taskId = id, .condId = 291001, .finish = finished};
}

std::vector<std::int64_t> idsOf(const std::vector<M_Task::TaskRecord>& tasks) {
    std::vector<std::int64_t> ids;
    for (const M_Task::TaskRecord& each : tasks) ids.push_back(each.taskId);
    return ids;
}

TEST(GuildSalaryTasks, UnfinishedStayAndEachRunOfFinishedShowsItsLast) {
    Services services;
    const std::vector<M_Task::TaskRecord> tasks{task(6003, true), task(6005, false), task(6002, true),
                                                task(6001, false), task(6004, true)};
    // Unfinished tasks come first in the order given, so 6005 stays ahead of 6001. The finished
    // 6002, 6003 and 6004 form one run, of which only 6004 remains.
    EXPECT_EQ(idsOf(orderSalaryTasks(tasks, 3)), (std::vector<std::int64_t>{6005, 6001, 6004}));
    EXPECT_EQ(idsOf(orderSalaryTasks({task(6002, true), task(6005, true)}, 3)),
              (std::vector<std::int64_t>{6002, 6005}));
    // 6006 asks an alliance of level 2.
    EXPECT_EQ(idsOf(orderSalaryTasks({task(6006, true), task(6001, false)}, 1)), (std::vector<std::int64_t>{6001}));
}

}  // namespace
}  // namespace cloudstep
