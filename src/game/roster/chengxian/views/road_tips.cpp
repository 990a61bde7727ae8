/*
 * Reaches a task's text through its condition row, and shows a popup either its claim or its
 * acknowledgement button from the stage's state, read once when the buttons are bound.
 */
#include "game/roster/chengxian/views/road_tips.h"

#include "game/base/task_config.h"
#include "game/roster/chengxian/chengxian_ctrl.h"
#include "runtime/log.h"
#include "ui/view.h"

namespace cloudstep {

std::string taskDescription(int taskId) {
    const TaskRow* task = config<TaskRow>().find(taskId);
    const TaskConditionRow* condition = task ? config<TaskConditionRow>().find(task->condId) : nullptr;
    // Either lookup can miss: an unknown task or an unknown condId leaves `condition` null, which
    // logs a warning and yields an empty string.
    if (!condition) log4sys.warn("road task {} has no row", taskId);
    return condition ? condition->desc : std::string();
}

void bindClaimButtons(ViewBase& popup, int stageId) {
    const ChengXianModel::TaskState state = model<ChengXianModel>().getTaskCompeInFo(stageId);
    const bool claimable = state.complete && !state.finished;
    Widget& claim = popup.widget("btnGet");
    Widget& sure = popup.widget("btnSure");
    claim.setVisible(claimable);
    sure.setVisible(!claimable);
    sure.setClickFunc(popup.guard([&popup] { popup.close(); }));
    // The stage id is captured by value, because the click comes after this function has returned.
    claim.setClickFunc(popup.guard([&popup, stageId] {
        ctrl<ChengXianCtrl>().reqReward(stageId);
        popup.close();
    }));
}

}  // namespace cloudstep
