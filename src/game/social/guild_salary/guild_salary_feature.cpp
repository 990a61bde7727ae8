#include "game/base/enter_game.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_salary/guild_salary_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

// The salary screen's claim button is lit while the salary data says a salary waits; without salary data it stays
// as it was.
void guildFengluRd() {
    const M_Task::TaskList* salary = model<TaskModel>().getTsDataGroup(TaskType::DMFL);
    if (!salary || !salary->salaryData.has()) return;
    RedDotModel& dots = redDots();
    const int claim = dots.idOf(sys_guild_fenglu, "btnGetFeng");
    dots.cleanRedDotId(claim);
    if (guildBadgesShown() && salary->salaryData->canGet.has()) dots.retainRedDotId(claim);
    dots.sendUpEvent();
}

// The hub's salary button is new in each run: its first run lights it, the next (the first visit of the salary
// screen) clears it, and it stays dark after.
constexpr std::string_view kGuildSalaryFeatureTemp = "temp";

void guildFenLuRd() {
    if (!guildSystemOpen()) return;
    RedDotModel& dots = redDots();
    const int hub = dots.idOf(sys_guild_info, "btn_sys5");
    std::map<std::string, int, std::less<>>& marks = dots.node(hub).marks;
    const auto temp = marks.find(kGuildSalaryFeatureTemp);
    if (temp == marks.end()) {
        marks.emplace(kGuildSalaryFeatureTemp, 1);
        dots.retainRedDotId(hub);
    } else if (temp->second == 1) {
        temp->second = 2;
        dots.cleanRedDotId(hub);
    } else {
        return;
    }
    dots.sendUpEvent();
}

}  // namespace

void installGuildSalary() {
    addGuildRdPart(GuildRdPart::salary, [] { guildFengluRd(); });
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "guildFenLuRd", .rank = 230}, [] { guildFenLuRd(); });
    rules.onSwitch(sys_guild_fenglu, [] {
        guildFenLuRd();
        if (redDots().isAutoUpWin(sys_guild_fenglu.name)) redDots().sendUpEvent();
    });
    rules.watch([] {
        TaskModel& tasks = model<TaskModel>();
        tasks.EVENT_SALARY_DATA.subscribe([] { guildFengluRd(); });
        tasks.EVENT_SALARY_PAID.subscribe([] { guildFengluRd(); });
        tasks.EVENT_DAILY_TASK_REDDOT.subscribe([] { guildFengluRd(); });
    });
}

}  // namespace cloudstep
