#include "game/base/enter_game.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_salary/guild_salary_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

// The hub's salary button and the screen's claim button are lit while the salary data says a salary waits.
void guildFenLuRd() {
    const M_Task::TaskList* salary = model<TaskModel>().getTsDataGroup(TaskType::DMFL);
    const bool waits = salary && salary->salaryData.has() && salary->salaryData->canGet.has();
    redDots().setRedDot(redDots().idOf(sys_guild_fenglu, "btnGetFeng"), waits);
    redDots().sendUpEvent();
}

}  // namespace

void installGuildSalary() {
    redDotRules().startUp.add(StartRule::guildFenLuRd, [] { guildFenLuRd(); });
    redDotRules().watch([] {
        TaskModel& tasks = model<TaskModel>();
        tasks.EVENT_SALARY_DATA.subscribe([] { guildFenLuRd(); });
        tasks.EVENT_DAILY_TASK_REDDOT.subscribe([] { guildFenLuRd(); });
    });
}

}  // namespace cloudstep
