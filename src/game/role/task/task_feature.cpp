/*
 * Registers the task controller and its red dots, and adds a load step that requests the task
 * lists.
 */
#include "game/core/enter_game.h"
#include "game/role/task/task_ctrl.h"
#include "game/role/task/task_reddots.h"

namespace cloudstep {

void installTask() {
    registerCtrl<TaskCtrl>("task");
    installTaskRedDots();
    addLoad(LoadStep::tasks, [] {
        // Steps through the enum's numbers with both ends included, so a type outside CANZHUANG to
        // TIC is not requested.
        for (int type = static_cast<int>(TaskType::CANZHUANG); type <= static_cast<int>(TaskType::TIC); ++type) {
            ctrl<TaskCtrl>().reqTaskList(static_cast<TaskType>(type));
        }
    });
}

}  // namespace cloudstep
