/*
 * Connects the task feature to the game: its main button, its controller, its red dots and its
 * loading step. The functions put into TaskRequests let other features send task requests without
 * knowing TaskCtrl; each looks the controller up when it is called.
 */
#include "game/base/enter_game.h"
#include "game/hub/task/task_ctrl.h"
#include "game/hub/task/task_reddots.h"
#include "game/hub/task/task_windows.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installTask() {
    addMainButton({.key = "RenWu", .window = "sys_task_main", .text = "任务", .rank = 30});
    registerCtrl<TaskCtrl>("task");
    installTaskRedDots();
    TaskRequests& requests = service<TaskRequests>();
    requests.reqTaskList = [](TaskType type, const std::string& uiName) { ctrl<TaskCtrl>().reqTaskList(type, uiName); };
    requests.reqTaskReward = [](const M_Task::RewardRequest& claim, const std::string& uiName) {
        ctrl<TaskCtrl>().reqTaskReward(claim, uiName);
    };
    requests.reqGetSalary = [](Callback<M_Task::SalaryData> onPaid) {
        ctrl<TaskCtrl>().reqGetSalary(std::move(onPaid));
    };
    addLoad({.name = "tasks", .rank = 130}, [] {
        // Walks the numeric values of the enum, both ends included, so a type numbered outside
        // this range is not loaded here. No window is named, so these replies fire no
        // EVENT_TASKS_ANSWERED.
        for (int type = static_cast<int>(TaskType::CANZHUANG); type <= static_cast<int>(TaskType::TIC); ++type) {
            ctrl<TaskCtrl>().reqTaskList(static_cast<TaskType>(type));
        }
    });
}

}  // namespace cloudstep
