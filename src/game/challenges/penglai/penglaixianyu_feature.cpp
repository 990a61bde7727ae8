/*
 * Registers the realm with the shared parts of the game: the main buttons, the trials hub, the
 * result windows and the badge rules. It also keeps the shop button's badge, which follows the
 * realm's task list and feeds the hub entry's badge.
 */
#include <algorithm>

#include "game/base/enter_game.h"
#include "game/base/task_const.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/challenges/penglai/grid_reddot.h"
#include "game/challenges/penglai/palace_reddot.h"
#include "game/challenges/penglai/penglai_reddots.h"
#include "game/challenges/penglai/penglaixianyu_const.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

// The realm's shop button, in the hub, and the shop's task page are lit while a realm task's reward waits.
void penglaiTaskRd() {
    // A group not yet loaded is null and counts as nothing waiting. A task counts while complete
    // is true and finish is not, so a claimed one with both set no longer does.
    const M_Task::TaskList* tasks = model<TaskModel>().getTsDataGroup(TaskType::NUMBER_ONE);
    const bool waiting = tasks && std::ranges::any_of(tasks->list, [](const TaskRecord& task) {
                             return task.complete.orElse(false) && !task.finish.orElse(false);
                         });
    redDots().setRedDot(redDots().idOf(sys_penglaixianyu_shop, "btnItem2"), waiting);
    // Runs after the shop's dot is set, because the entry is lit from that dot among others.
    penglaiRd(true);
    // Needed besides penglaiRd's own event: if the palace already lights the entry, a newly lit
    // shop button leaves the entry unchanged and penglaiRd sends nothing.
    redDots().sendUpEvent();
}

}  // namespace

void installPenglai() {
    addMainButton({.key = "PengLai",
                   .window = "sys_penglaixianyu",
                   .text = "蓬莱仙域",
                   .strip = MainStrip::features,
                   .rank = 190});
    // Place 4 is also what the badge rules pass to the hub as kPenglaiReddotsTrialsHubPlace, so
    // the two have to change together.
    trialsHubRows().add({.number = 4,
                         .window = std::string(sys_penglaixianyu.name),
                         .desc = "勇闯三关，赢取极品道友和炼魂丹",
                         .title = "lunjian-0001",
                         .label = "lunjian-0043",
                         .background = "6538",
                         .effect = 5220});
    // Registered ahead of the badge rules below, whose callbacks reach the realm's model through
    // this controller.
    registerCtrl<PenglaixianyuCtrl>("penglaixianyu");
    // The modes share one victory and one defeat unit, and the type tells the unit which mode it
    // is shown for.
    resultUnits().victory.add(GAME_TYPED::EBI, unit_penglaixianyu_win, {.type = PenglaixianyuConst::JMJAD});
    resultUnits().defeat.add(GAME_TYPED::EBI, unit_penglaixianyu_fail, {.type = PenglaixianyuConst::JMJAD});
    resultUnits().victory.add(GAME_TYPED::PLXY_BGJGD, unit_penglaixianyu_win, {.type = PenglaixianyuConst::JGBGD});
    resultUnits().defeat.add(GAME_TYPED::PLXY_BGJGD, unit_penglaixianyu_fail, {.type = PenglaixianyuConst::JGBGD});
    // A palace defeat shows the campaign's unit.
    resultUnits().victory.add(GAME_TYPED::PLXY_YCBYG, unit_penglaixianyu_win, {.type = PenglaixianyuConst::YCBYG});
    watchPalaceBadges();
    watchGridBadge();
    installPenglaiRedDots();
    redDotRules().watch([] {
        // Both subscriptions stand before the list is requested, so that its answer cannot come
        // unheard.
        model<TaskModel>().EVENT_DAILY_TASK_REDDOT.subscribe([] { penglaiTaskRd(); });
        model<TaskModel>().EVENT_TASKS_ANSWERED.subscribe([](const TasksAnswered&) { penglaiTaskRd(); });
        service<TaskRequests>().reqTaskList(TaskType::NUMBER_ONE, "");
    });
}

}  // namespace cloudstep
