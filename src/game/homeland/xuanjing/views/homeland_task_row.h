// A homeland task's row, as the friendship shop and the level-up popup show it: icon, progress, name, description,
// its first reward and which of the claim, done and go buttons shows. The caller binds the buttons.
#pragma once

#include "game/base/ids.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {

class TableViewCell;

void showHomelandTask(TableViewCell& row, const TaskRecord& task);
// The function that the task's go button leads to; none without one.
FunctionId homelandTaskJump(const TaskRecord& task);

}  // namespace cloudstep
