#include "standin/features/task.h"

#include <gmock/gmock.h>

#include "game/base/windows/reward_windows.h"
#include "game/hub/task/task_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

std::vector<std::int64_t> idsOf(const std::vector<TaskRecord>& tasks) {
    std::vector<std::int64_t> ids;
    for (const TaskRecord& task : tasks) ids.push_back(task.taskId);
    return ids;
}

M_Task::TaskList listOf(TaskType type, std::initializer_list<int> ids) {
    M_Task::TaskList tasks{.category = type};
    for (const int id : ids) tasks.list.push_back({.taskId = id});
    return tasks;
}

TEST(TaskModel, PushesPlaceTasksInTheListAndDeletionsLeaveIt) {
    // Declared before the model, so it is destroyed after it.
    Services services;
    TaskModel tasks;
    tasks.setTaskList(TaskType::SXCJ, listOf(TaskType::SXCJ, {201, 204, 210}));
    tasks.mergeTasks(listOf(TaskType::SXCJ, {205, 300, 204}));
    tasks.deleteTasks(listOf(TaskType::SXCJ, {201}));

    // The push puts 205 and 300 in id order and does not repeat 204. The deleted 201 stays in the
    // stored list and counts for isXinFaComplete, but getTaskLsByType leaves it out.
    EXPECT_THAT(idsOf(tasks.getTsDataGroup(TaskType::SXCJ)->list), ElementsAre(201, 204, 205, 210, 300));
    EXPECT_THAT(idsOf(tasks.getTaskLsByType(TaskType::SXCJ)), ElementsAre(204, 205, 210, 300));
    EXPECT_TRUE(tasks.isXinFaComplete(201));
    EXPECT_FALSE(tasks.isComplete(201));

    tasks.setTaskList(TaskType::DMFL, listOf(TaskType::DMFL, {1, 2}));
    M_Task::TaskList newDay = listOf(TaskType::DMFL, {7, 8});
    newDay.salaryData.salary = 5;
    tasks.mergeTasks(newDay);
    // Here the pushed list takes the place of the old one: 1 and 2 are gone, whereas the SXCJ push
    // above kept the earlier tasks.
    EXPECT_THAT(idsOf(tasks.getTsDataGroup(TaskType::DMFL)->list), ElementsAre(7, 8));
}

TEST(TaskModel, SortsInBothOrders) {
    Services services;
    TaskModel tasks;
    const std::vector<TaskRecord> records{{.taskId = 7, .complete = true},
                                          {.taskId = 3},
                                          {.taskId = 9, .complete = true, .finish = true},
                                          {.taskId = 2, .complete = true}};
    tasks.mergeTasks({.category = TaskType::MRRW, .list = records});

    // Complete but unfinished tasks lead by id (2, 7), then the incomplete 3, then the finished 9.
    // The second order puts complete tasks first, finished or not, with larger ids ahead: 9, 7, 2,
    // then 3.
    EXPECT_THAT(idsOf(tasks.getTaskLsByType(TaskType::MRRW)), ElementsAre(2, 7, 3, 9));
    EXPECT_THAT(idsOf(tasks.getSortTaskListByType(TaskType::MRRW)), ElementsAre(9, 7, 2, 3));
}

TEST(Tasks, ADayOfProgressClaimsAndABox) {
    constexpr int fiveStages = 4002;
    Game game;
    standin::Player& player = game.enter("novice");
    const auto& rewards = spyOn(pop_tips_goods_list);
    const TaskModel& tasks = model<TaskModel>();
    // Looks the group up again and returns a copy, so each call shows the state after the latest
    // replies.
    const auto daily = [&] { return tasks.getTsDataGroup(TaskType::MRRW)->dailyData; };

    game.serve([&] { standin::countTask(player, "clearStage", 4); });
    EXPECT_EQ(*tasks.getTaskData(fiveStages)->progress.num, 4);
    // The fifth count, on top of the four above, makes the task ready to claim.
    game.serve([&] { standin::countTask(player, "clearStage"); });
    ctrl<TaskCtrl>().reqAllTaskReward(TaskType::MRRW, "sys_task_main");
    game.awaitReplies();
    EXPECT_TRUE(tasks.isFinish(fiveStages));
    EXPECT_EQ(*daily().dailyPoint, 30);
    EXPECT_EQ(amountsOf(rewards.opened.at(0).goodsList),
              (GoodsAmounts{{ResType::YUANBAO, 20}, {ResType::SILBER, 10000}}));

    ctrl<TaskCtrl>().reqDailyReward(1001, config<DailyBoxRow>().at(1001).rewards);
    game.awaitReplies();
    EXPECT_THAT(*daily().gotReward, ElementsAre(1001));

    game.clock().advance(kSecondsPerDay);
    ctrl<TaskCtrl>().reqTaskList(TaskType::MRRW);
    game.awaitReplies();
    EXPECT_FALSE(tasks.isComplete(fiveStages));
    EXPECT_TRUE(daily().gotReward.empty());
}

TEST(Tasks, AClaimedAchievementGivesWayToTheNext) {
    Game game;
    game.enter("veteran");
    const auto& rewards = spyOn(pop_tips_goods_list);
    EXPECT_EQ(model<TaskModel>().getTaskData(5102), nullptr);

    // The next task, 5102, is absent until this claim and then arrives already complete.
    ctrl<TaskCtrl>().reqTaskReward({.category = TaskType::SXCJ, .taskId = 5101});
    game.awaitReplies();

    EXPECT_EQ(model<TaskModel>().getTaskData(5101), nullptr);
    EXPECT_TRUE(model<TaskModel>().isComplete(5102));
    EXPECT_TRUE(rewards.opened.empty()) << "no window asked to show it";
}

}  // namespace
}  // namespace cloudstep
