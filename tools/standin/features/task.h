// Task progress. A `task_condition_conf` row names a counter, and is met when that reaches its `param1`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/task_config.h"
#include "pb/task.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Something was done: `countTask(player, "clearStage")`. Daily tasks see today's count, all others the total.
void countTask(Player& player, const std::string& counter, std::int64_t times = 1);
// Something was reached: `reachTask(player, "roleLevel", 12)`. The counter keeps its highest value.
void reachTask(Player& player, const std::string& counter, std::int64_t value);

std::int64_t counterOf(Player& player, const std::string& counter);
bool isTaskComplete(Player& player, int taskId);
// The daily task of one of those conditions that the role is offered today, or nothing.
const TaskRow* dailyTaskOf(Player& player, const std::vector<int>& condIds);
M_Task::TaskRecord taskRecordOf(Player& player, const TaskRow& task);
// Whether the role is offered the task, has completed it and not yet claimed it.
bool canClaim(Player& player, const TaskRow& task);
// Claims a complete task as its claim button would and pushes its new record, for a claim made on the role's behalf.
GoodsAmounts claimForRole(Player& player, const TaskRow& task);
// Runs after any counter rose. One that sums up what the counters stand at, whatever they stood at before, runs once at
// the end of a seed that raises them (see `Player::afterTheSeed`); one that counts what each rise adds runs at each.
enum class Counted { EachRise, AsTheyStand };
void onCounted(std::function<void(Player&)> hook, Counted kind = Counted::EachRise);
// Adds to each list of that type as it goes out.
void onTaskList(TaskType type, std::function<void(Player&, M_Task::TaskList&)> hook);
// Runs for each task of that type whose reward is claimed, once its reward is given.
void onClaimed(TaskType type, std::function<void(Player&, const TaskConditionRow&)> hook);

}  // namespace cloudstep::standin
