/*
 * Recomputes the dots of the achievements and the daily tasks when the red-dot rules run their
 * start-up or task-refresh step. The two daily events of TaskModel set no dot themselves but ask
 * redDots() to update its task data. Both dots are set before sendUpEvent() announces them.
 */
#include "game/hub/task/task_reddots.h"

#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

// A task that is complete but not yet finished still has its reward to collect.
bool hasClaimableTask(TaskType type) {
    const std::vector<TaskRecord> tasks = model<TaskModel>().getTaskLsByType(type);
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const TaskRecord& task) { return task.complete && !task.finish; });
}

// Goes through the whole box table, not a fixed number of boxes. A box that needs 60 points counts
// from exactly 60 on, until its id appears in gotReward.
bool hasClaimableBox(const M_Task::DailyData& daily) {
    for (const DailyBoxRow& box : config<DailyBoxRow>()) {
        const bool claimed = std::count(daily.gotReward.begin(), daily.gotReward.end(), box.id) > 0;
        if (box.needPoint <= daily.dailyPoint && !claimed) return true;
    }
    return false;
}

void taskRdTaskReddots() {
    redDots().setRedDot(RedDotIdCfg::ACHIEVE, hasClaimableTask(TaskType::SXCJ));
    const M_Task::TaskList* daily = model<TaskModel>().getTsDataGroup(TaskType::MRRW);
    // Until the daily data has arrived, the TASK dot keeps whatever value it had.
    if (daily && daily->dailyData.has()) {
        redDots().setRedDot(RedDotIdCfg::TASK, hasClaimableTask(TaskType::MRRW) || hasClaimableBox(daily->dailyData));
    }
    redDots().sendUpEvent();
}

}  // namespace

void installTaskRedDots() {
    redDotRules().startUp.add({.name = "taskRd", .rank = 30}, [] { taskRdTaskReddots(); });
    redDotRules().taskRefresh.add({.name = "taskRd", .rank = 10}, [] { taskRdTaskReddots(); });
    redDotRules().watch([] {
        model<TaskModel>().EVENT_DAILY_TASK.subscribe([] { redDots().updateDataAllTask(); });
        model<TaskModel>().EVENT_DAILY_TASK_REDDOT.subscribe([] { redDots().updateDataAllTask(); });
    });
}

}  // namespace cloudstep
