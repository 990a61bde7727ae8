// The alliance salary's rules: the salary steps, the estimate that a period's points give at a position, the position
// that counts, and the order of the salary tasks.
#pragma once

#include <optional>
#include <vector>

#include "game/social/guild/guild_model.h"
#include "game/social/guild_salary/guild_salary_config.h"
#include "pb/task.h"

namespace cloudstep {

// The yuanbao that `points` give before any bonus: the last step the points have come to, its increments counted in
// fractions; 0 below the first step. A step of 0 points per increment gives none.
double salaryBase(std::int64_t points);
// The estimate shown: the base (divided by 1.25 when the screen opens) with the position's bonus, rounded half up.
std::int64_t salaryEstimate(std::int64_t points, int position, bool opening);
// The position a salary is paid for: chief 2, vice chief 3, captain 4, anyone else (a leader too) 5.
int salaryPosition(const std::optional<GuildMember>& self);
// The position's bonus in percent; 0 without its row.
int salaryAdd(int position);
// The most points a period counts.
std::int64_t maxSalaryPoint();
// The unfinished tasks in their order, then the last of each run of finished ones with consecutive ids; a task whose
// row asks a higher alliance level is left out.
std::vector<M_Task::TaskRecord> orderSalaryTasks(const std::vector<M_Task::TaskRecord>& tasks, std::int64_t guildLevel);

}  // namespace cloudstep
