// The task screen, and what any window with tasks is told.
#pragma once

#include <optional>

#include "game/base/task_const.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_task_main{"sys_task_main"};

struct TaskBoxArgs {
    int boxId = 1001;
};
inline constexpr Window<TaskBoxArgs> pop_task_reward{"pop_task_reward"};

}  // namespace cloudstep
