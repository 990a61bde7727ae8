/*
 * Turns a period's points into a salary estimate and puts the salary tasks in display order.
 * salaryEstimate starts from salaryBase, which reads the step table, and then applies the
 * percentage from salaryAdd. The position it takes can come from salaryPosition. Nothing is stored
 * here, so a result depends on the arguments and the loaded tables alone.
 */
#include "game/social/guild_salary/guild_salary_rules.h"

#include <algorithm>
#include <cmath>

#include "game/base/task_config.h"
#include "game/social/guild/guild_config.h"

namespace cloudstep {

double salaryBase(std::int64_t points) {
    const GuildSalaryRow* step = nullptr;
    // The loop stops at the first row above the points, so the rows must come in ascending score.
    // With a row of score 100, defaultNum 50, minUnit 10 and minUnitreward 2, 125 points make 2.5
    // increments and give 55.
    for (const GuildSalaryRow& row : config<GuildSalaryRow>()) {
        if (row.score > points) break;
        step = &row;
    }
    if (!step) return 0;
    const double increments =
        step->minUnit > 0 ? static_cast<double>(points - step->score) / static_cast<double>(step->minUnit) : 0;
    return step->defaultNum + increments * step->minUnitreward;
}

std::int64_t salaryEstimate(std::int64_t points, int position, bool opening) {
    double base = salaryBase(points);
    if (opening) base /= 1.25;
    const double paid = base * (1 + static_cast<double>(salaryAdd(position)) / 100);
    return static_cast<std::int64_t>(std::floor(paid + 0.5));
}

int salaryPosition(const std::optional<GuildMember>& self) {
    if (!self) return GuildConst::MEMBER;
    // A member may carry several flags, so the order of the tests decides: the first one set wins.
    if (self->chief) return GuildConst::CHIEF;
    if (self->viceChief) return GuildConst::VICE_CHIEF;
    if (self->captain) return GuildConst::CAPTION;
    return GuildConst::MEMBER;
}

int salaryAdd(int position) {
    const GuildAuthRow* row = config<GuildAuthRow>().find(position);
    return row ? row->salaryAdd : 0;
}

std::int64_t maxSalaryPoint() {
    return commonConfig<std::int64_t>("maxSalaryPoint", 0);
}

std::vector<M_Task::TaskRecord> orderSalaryTasks(const std::vector<M_Task::TaskRecord>& tasks,
                                                 std::int64_t guildLevel) {
    std::vector<M_Task::TaskRecord> ordered;
    std::vector<M_Task::TaskRecord> finished;
    for (const M_Task::TaskRecord& task : tasks) {
        const TaskRow* row = config<TaskRow>().find(static_cast<int>(task.taskId));
        if (row && row->guildlv > guildLevel) continue;
        (task.finish ? finished : ordered).push_back(task);
    }
    // Sorting by id puts runs side by side: finished 3, 1, 2, 7 become 1, 2, 3, 7, and only 3 and
    // 7 are kept.
    std::ranges::stable_sort(finished, {}, [](const M_Task::TaskRecord& task) { return *task.taskId; });
    for (size_t at = 0; at < finished.size(); ++at) {
        const bool runGoesOn = at + 1 < finished.size() && *finished[at + 1].taskId == *finished[at].taskId + 1;
        if (!runGoesOn) ordered.push_back(finished[at]);
    }
    return ordered;
}

}  // namespace cloudstep
