#include "game/base/enter_game.h"
#include "game/hub/task/task_ctrl.h"
#include "game/hub/task/task_reddots.h"
#include "game/hub/task/task_windows.h"
#include "game/stores/role/role_hooks.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {

void installTask() {
    registerCtrl<TaskCtrl>("task");
    service<RoleHooks>().isTreasureTaskComplete = [](std::int64_t taskId) {
        const TaskRecord* task = model<TaskModel>().getTaskData(taskId, TaskType::ExpeditionTreasure);
        return task && task->complete;
    };
    installTaskRedDots();
    addLoad(LoadStep::tasks, [] {
        for (int type = static_cast<int>(TaskType::CANZHUANG); type <= static_cast<int>(TaskType::TIC); ++type) {
            ctrl<TaskCtrl>().reqTaskList(static_cast<TaskType>(type));
        }
    });
}

}  // namespace cloudstep
