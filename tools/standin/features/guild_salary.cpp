// The alliance salary. The salary tasks of a day give points; the first look on a later day settles the points of the
// day last seen into a salary at the position then held, which waits until claimed.
#include <algorithm>
#include <cmath>

#include "game/base/res_type.h"
#include "game/base/task_config.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild_salary/guild_salary_config.h"
#include "pb/errors/task.h"
#include "pb/task.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

struct Salary {
    std::int64_t day = 0;     // the day whose points `points` are
    std::int64_t points = 0;  // of that day
    M_Task::SalaryData last;  // the settled salary
};

int positionOf(Player& player) {
    const AllianceSeat seat = seatIn(player);
    if (seat.chief) return GuildConst::CHIEF;
    if (seat.viceChief) return GuildConst::VICE_CHIEF;
    if (seat.captain) return GuildConst::CAPTION;
    return GuildConst::MEMBER;
}

std::int64_t salaryFor(std::int64_t points, int position) {
    const GuildSalaryRow* step = nullptr;
    for (const GuildSalaryRow& row : config<GuildSalaryRow>()) {
        if (row.score > points) break;
        step = &row;
    }
    if (!step) return 0;
    const double increments = step->minUnit > 0 ? static_cast<double>((points - step->score) / step->minUnit) : 0;
    const GuildAuthRow* bonus = config<GuildAuthRow>().find(position);
    const double base = step->defaultNum + increments * step->minUnitreward;
    return static_cast<std::int64_t>(std::floor(base * (1 + (bonus ? bonus->salaryAdd : 0) / 100.0) + 0.5));
}

// Today's points: those of the salary tasks done, up to the period's most.
std::int64_t pointsToday(Player& player) {
    std::int64_t points = 0;
    for (const TaskRow& task : config<TaskRow>()) {
        if (task.category != TaskType::DMFL || !isTaskComplete(player, task.id)) continue;
        points += config<TaskConditionRow>().at(task.condId).salaryPoint;
    }
    return std::min(points, commonConfig<std::int64_t>("maxSalaryPoint", points));
}

bool inAllianceGuildSalary(Player& player) {
    return roleOf(player).guildId != 0;
}

// Settles the day last seen once a later one has come, then counts today's points.
M_Task::SalaryData salaryOf(Player& player) {
    Salary& salary = player.state<Salary>();
    if (salary.day != today()) {
        if (salary.day != 0 && salary.points > 0 && inAllianceGuildSalary(player)) {
            const int position = positionOf(player);
            salary.last = {.canGet = true,
                           .salary = salaryFor(salary.points, position),
                           .lastPoint = salary.points,
                           .lastPos = position};
        }
        salary.day = today();
    }
    salary.points = pointsToday(player);
    M_Task::SalaryData data = salary.last;
    data.salaryPoint = salary.points;
    return data;
}

M_Task::SalaryData pay(Player& player) {
    allianceIdOf(player);
    M_Task::SalaryData data = salaryOf(player);
    Salary& salary = player.state<Salary>();
    require(data.canGet.has() && data.salary > 0, TaskError::noSalaryCanGet);
    grant(player, {{ResType::YUANBAO, data.salary}});
    salary.last.canGet.unset();
    salary.last.salary = 0;
    return salaryOf(player);
}

// A member of long standing has yesterday's salary waiting.
void seedVeteranGuildSalary(Player& player) {
    Salary& salary = player.state<Salary>();
    salary.day = today() - 86400;
    salary.points = 420;
}

}  // namespace

STANDIN_FEATURE(guild_salary) {
    onVeteran(seedVeteranGuildSalary, kUsualOrder + 2);
    onTaskList(TaskType::DMFL, [](Player& player, M_Task::TaskList& tasks) { tasks.salaryData = salaryOf(player); });
    onCounted(
        [](Player& player) {
            if (inAllianceGuildSalary(player)) player.push(M_Task::onSynSalaryData, salaryOf(player));
        },
        Counted::AsTheyStand);
    on(M_Task::reqGetSalary, pay);
}

}  // namespace cloudstep::standin
