/*
 * Checks the alliance task's treasure boxes, progress bar, experience total and member list.
 * taskBoxes combines a table row's thresholds with the hall's progress, giving each box a
 * position, a label and a reached state, and the box's index then picks its picture. The rows are
 * built by hand, so no table has to be loaded. The member list is the one part that goes through
 * the model, which sorts the reply as it stores it.
 */
#include <gtest/gtest.h>

#include "game/social/guild_task/guild_task_model.h"

namespace cloudstep {
namespace {

// Boxes are numbered from 1 and their slots from 0. A box not named here keeps its default slot,
// which taskBoxes takes as a missing column.
GuildTaskRow rowWith(std::initializer_list<std::pair<int, std::int64_t>> thresholds) {
    GuildTaskRow row{.id = 1, .taskName = "任务"};
    for (const auto& [box, prog] : thresholds) row.prog[static_cast<size_t>(box - 1)] = prog;
    return row;
}

TEST(GuildTaskBoxes, StandWhereTheirThresholdSaysAndAreReachedAtOrBelowTheProgress) {
    // Thresholds are in hundredths of a percent: 2000 is 20 %, and of a target of 200 that is 40.
    // Progress 50 of 200 is 25 %, which just meets the 2500 of box 3. Boxes keep their column
    // order even where a later threshold is lower.
    const GuildTaskRow row = rowWith({{1, 2000}, {2, 5000}, {3, 2500}});
    const std::vector<TaskBox> boxes = taskBoxes(row, {.num = 50, .targetNum = 200});
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].percent, 20);
    EXPECT_EQ(boxes[0].label, 40);
    EXPECT_TRUE(boxes[0].reached);
    EXPECT_EQ(boxes[1].label, 100);
    EXPECT_FALSE(boxes[1].reached);
    EXPECT_TRUE(boxes[2].reached) << "a threshold equal to the progress is reached";
    EXPECT_EQ(hallProgress({.num = 50, .targetNum = 200}), 25);
}

TEST(GuildTaskBoxes, AMissingColumnLeavesItsBoxOutAndTheLabelRoundsUp) {
    const std::vector<TaskBox> boxes = taskBoxes(rowWith({{1, 3333}, {3, 10000}}), {.num = 0, .targetNum = 7});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].label, 3) << "7 x 33.33 % needs 2.33, so 3";
    // The index is the box's column and not its place in the result. With column 2 missing, the
    // second entry is still box 3 and must get that box's picture.
    EXPECT_EQ(boxes[1].index, 3);
    EXPECT_EQ(boxImage(boxes[1].index, BoxLook::unreached), "res/csbimages/common/treasure/baoxiang_0007.png");
    EXPECT_EQ(boxImage(1, BoxLook::claimed), "res/csbimages/common/treasure/baoxiang_0011.png");
    EXPECT_EQ(boxImage(5, BoxLook::reached), "res/csbimages/common/treasure/baoxiang_0006.png");
}

TEST(GuildTaskBoxes, AZeroTargetReadsEmptyAndReachesNothing) {
    EXPECT_EQ(hallProgress({.num = 5, .targetNum = 0}), 0);
    EXPECT_EQ(hallProgress({.num = 500, .targetNum = 20}), 100);
    // With no target the labels are 0, so comparing the progress of 5 with the label would count
    // every box as reached.
    for (const TaskBox& box : taskBoxes(rowWith({{1, 2000}, {2, 4000}}), {.num = 5, .targetNum = 0})) {
        EXPECT_FALSE(box.reached);
        EXPECT_EQ(box.label, 0);
    }
}

TEST(GuildTaskTotal, EachPercentBringsTwoHundredExperienceRoundedUp) {
    EXPECT_EQ(allianceExpOf(35), 7000);
    EXPECT_EQ(allianceExpOf(12.5), 2500);
    // 0.001 x 200 is 0.2, which rounds up to 1, while a total of exactly 0 stays 0.
    EXPECT_EQ(allianceExpOf(0.001), 1);
    EXPECT_EQ(allianceExpOf(0), 0);
}

TEST(GuildTaskDetail, MembersAreKeptTheMostFirstAndEqualsInTheServersOrder) {
    GuildTaskModel tasks;
    M_Guild::MemberTaskList reply;
    for (const auto& [name, count] :
         std::vector<std::pair<std::string, std::int64_t>>{{"甲", 3}, {"乙", 9}, {"丙", 3}, {"丁", 12}}) {
        reply.list.push_back({.playerData = PlayerData{.nickname = name}, .taskNum = count});
    }
    tasks.setOnReqMemberTaskProg(reply);
    std::vector<std::string> order;
    for (const MemberTaskProg& member : tasks.getTaskDetailList()) order.push_back(*member.playerData->nickname);
    EXPECT_EQ(order, (std::vector<std::string>{"丁", "乙", "甲", "丙"}));
}

}  // namespace
}  // namespace cloudstep
