// Task progress. A `task_condition_conf` row names a counter, and is met when that reaches its `param1`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/base/task_const.h"
#include "pb/task.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Something was done: `countTask(player, "clearStage")`. Daily tasks see today's count, all others the total.
void countTask(Player& player, const std::string& counter, std::int64_t times = 1);
// Something was reached: `reachTask(player, "roleLevel", 12)`. The counter keeps its highest value.
void reachTask(Player& player, const std::string& counter, std::int64_t value);

std::int64_t counterOf(Player& player, const std::string& counter);
bool isTaskComplete(Player& player, int taskId);
// Runs after any counter rose.
void onCounted(std::function<void(Player&)> hook);
// Adds to each list of that type as it goes out.
void onTaskList(TaskType type, std::function<void(Player&, M_Task::TaskList&)> hook);

}  // namespace cloudstep::standin
