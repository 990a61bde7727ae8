/*
 * Checks the debate model: setData stores the day's record, and pushes, joins and claims then
 * change parts of it while the rest stays. The getters derive the camp shares, the task order and
 * the claimed states from that record. A task has two separate flags, complete for reached and
 * finish for claimed, and a missing task list is kept apart from an empty one.
 */
#include "game/challenges/lundao/lundao_model.h"

#include <gtest/gtest.h>

#include "pb/goods.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

M_TXLD::Task task(std::int64_t id, int condId, bool complete = false, bool finish = false) {
    return {.taskId = id,
            .condId = condId,
            .complete = complete,
            .finish = finish,
            .progress = M_TXLD::Progress{.num = complete ? 3 : 1, .targetNum = 3}};
}

// Dereferences the task list, so it may be called just after a record that carried one.
std::vector<std::int64_t> order(const LunDaoModel& debate) {
    std::vector<std::int64_t> ids;
    for (const LunDaoTask& t : *debate.getTaskList()) ids.push_back(t.taskId());
    return ids;
}

class Debate : public testing::Test {
protected:
    // Tasks 103 and 203 are their camps' main tasks.
    void receive(std::vector<M_TXLD::Task> tasks) {
        debate.setData({.leftRatio = 4501,
                        .TaskList = std::move(tasks),
                        .leftTaskIds = {{101, 102, 103}},
                        .rightTaskIds = {{201, 202, 203}},
                        .imageId = 1});
    }

    // Must stay above debate: members are initialised in declaration order, and the model is
    // fetched while the fixture is being built.
    Services services;
    LunDaoModel& debate = model<LunDaoModel>();
};

TEST_F(Debate, TheLeftShareRoundsUpToWholePercentAndIsZeroWithoutData) {
    EXPECT_EQ(debate.getLeftRatio(), 0);
    EXPECT_FALSE(debate.getRoleCamps());
    EXPECT_FALSE(debate.getLDisciple());
    // The ratio comes in ten-thousandths and is divided by 100, rounding up: 4501 gives 46 and
    // even 1 gives 1, while 4500 stays 45.
    for (const auto& [ratio, percent] : {std::pair{4501, 46}, {4500, 45}, {0, 0}, {1, 1}, {10000, 100}}) {
        debate.setData({.leftRatio = ratio});
        EXPECT_EQ(debate.getLeftRatio(), percent) << ratio;
    }
}

TEST_F(Debate, MainTasksComeLastEachGroupByTaskId) {
    receive({task(203, 2400203), task(202, 2400202), task(103, 2400103), task(201, 2400201)});
    // The ordinary tasks 201 and 202 come before the main ones although 103 is the lowest id;
    // within each group the ids ascend.
    EXPECT_EQ(order(debate), (std::vector<std::int64_t>{201, 202, 103, 203}));
    EXPECT_EQ(debate.getLeftTaskId(), 103);
    EXPECT_EQ(debate.getRightTaskId(), 203);
    EXPECT_EQ(LunDaoModel::getShowReward(103), (GoodsAmounts{{GoodsId(100002), 80}}));
    EXPECT_TRUE(LunDaoModel::getShowReward(std::nullopt).empty());
    EXPECT_TRUE(LunDaoModel::getShowReward(999).empty());
}

TEST_F(Debate, APushOfSeveralRecordsUpdatesEveryTaskItNames) {
    receive({task(101, 2400101), task(102, 2400102), task(103, 2400103)});
    int fired = 0;
    Owner listener;
    debate.EVENT_LUNDAO_UPDATA.subscribe(listener.guard([&fired] { ++fired; }));
    M_TXLD::Tasks push;
    // Task 999 is not in the list and is passed over without stopping the update of 101 after it.
    // The whole push fires the event once, not once per record.
    push.list = {{task(102, 2400102, true), task(999, 1), task(101, 2400101, true, true)}};
    debate.setOnSynData(push);
    EXPECT_EQ(fired, 1);
    const std::vector<LunDaoTask>& tasks = *debate.getTaskList();
    EXPECT_TRUE(tasks[0].complete() && tasks[0].finish());
    EXPECT_EQ(tasks[0].record.progress->num.orElse(0), 3);
    EXPECT_TRUE(tasks[1].complete());
    EXPECT_FALSE(tasks[1].finish());
    EXPECT_FALSE(tasks[2].complete());
    EXPECT_TRUE(debate.isGetReward(101));
    // Task 102 is complete but not finished, so its reward does not count as claimed.
    EXPECT_FALSE(debate.isGetReward(102));
}

TEST_F(Debate, AJoinKeepsTheTasksItDoesNotCarryAndTakesTheCampSent) {
    receive({task(101, 2400101)});
    // The camp comes from the second argument, as the reply carries just the new ratio. Its
    // missing TaskList must not clear the tasks already held.
    debate.setJoincamps({.leftRatio = 5600}, 2);
    EXPECT_EQ(debate.getRoleCamps(), 2);
    EXPECT_EQ(debate.getLeftRatio(), 56);
    EXPECT_EQ(order(debate), (std::vector<std::int64_t>{101}));
    EXPECT_FALSE(debate.getTomorReward());
}

TEST_F(Debate, AClaimMarksTheTaskAndGivesItsConditionsRewardsOnlyForAListedTask) {
    receive({task(102, 2400102, true), task(101, 2400101, true)});
    // An unlisted task gives no rewards and leaves the others as they are.
    EXPECT_TRUE(debate.setOnReqTaskRewards(555).empty());
    EXPECT_EQ(debate.setOnReqTaskRewards(101), (GoodsAmounts{{GoodsId(100002), 20}, {GoodsId(100001), 5000}}));
    EXPECT_TRUE(debate.isGetReward(101));
}

TEST_F(Debate, ADayWithoutTasksHasNoListAndTheLastDayReadsFalseUntilItComes) {
    debate.setData({.leftRatio = 100});
    EXPECT_FALSE(debate.getTaskList().has_value());
    EXPECT_FALSE(debate.getYesReward());
    EXPECT_FALSE(debate.isGetYesReward());
    debate.setOnReqLastDayReward();
    EXPECT_TRUE(debate.isGetYesReward());
    // An empty list still counts as a list, unlike the record above that carried none. This record
    // also brings imageId 1, from which the left disciple is found.
    receive({});
    EXPECT_TRUE(debate.getTaskList().has_value());
    EXPECT_EQ(debate.getLDisciple(), GoodsId(340001));
}

}  // namespace
}  // namespace cloudstep
