/*
 * Lights the duel's red dots from three sources: attainment awards, task rewards and tries at
 * hand. ticRd works them all out anew from the models on each call, so its triggers pass it
 * nothing: the hub's own check, a task refresh, a new attainment record or a changed number.
 */
#include "game/challenges/tictactoe/tictactoe_reddots.h"

#include <algorithm>

#include "game/base/windows/main_windows.h"
#include "game/challenges/lilian/lilian_reddots.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

// Before the first record arrives nothing waits. After that, one last-week award or one finished,
// unclaimed career goal is enough.
bool attainmentWaits() {
    const auto& info = model<TictactoeModel>().getAttainmentInfo();
    if (!info) return false;
    if (!info->lastWeekAward->empty()) return true;
    return std::ranges::any_of(*info->careerList,
                               [](const M_Pvp::Career& career) { return *career.finish && !*career.isGet; });
}

bool taskWaitsTictactoeReddots() {
    const M_Task::TaskList* group = model<TaskModel>().getTsDataGroup(TaskType::TIC);
    return group &&
           std::ranges::any_of(*group->list, [](const TaskRecord& task) { return *task.complete && !*task.finish; });
}

constexpr int kTictactoeReddotsTrialsHubPlace = 6;

// The hub's entry is lit while tries are at hand; the board's own button also for an award or a task reward.
bool ticRd() {
    // While the mode is not open, the dots are left as they are and the hub is told the entry is
    // unlit.
    if (!lilianModeOpen(kTictactoeReddotsTrialsHubPlace, sys_tictactoe.name)) return false;
    RedDotModel& dots = redDots();
    const int entry = dots.idOf(sys_main.name, "btnJingZiQi");
    const int hubEntry = lilianEntryDot(kTictactoeReddotsTrialsHubPlace);
    // Must be read before the dots are set: the update event is sent only if the main button or
    // the hub entry really changed.
    const bool before[]{dots.isLit(entry), dots.isLit(hubEntry)};
    const bool award = attainmentWaits();
    const bool task = taskWaitsTictactoeReddots();
    const bool tries = model<NumberModel>().getCurCountByType(TictactoeModel::getTimesId()) > 0;
    dots.setRedDot(dots.idOf(sys_tictactoe.name, "btnQi"), award);
    dots.setRedDot(dots.idOf(sys_tic_shop.name, "btn_page2"), task);
    dots.setRedDot(dots.idOf(sys_tictactoe.name, "btnShop"), task);
    dots.setRedDot(entry, tries || award || task);
    dots.setRedDot(hubEntry, tries);
    if (before[0] != dots.isLit(entry) || before[1] != dots.isLit(hubEntry)) dots.sendUpEvent();
    return dots.isLit(hubEntry);
}

}  // namespace

void installTictactoeRedDots() {
    addLilianRd(kTictactoeReddotsTrialsHubPlace, [] { return ticRd(); });
    RedDotRules& rules = redDotRules();
    rules.taskRefresh.add({.name = "ticRd", .rank = 70}, [] { ticRd(); });
    // Asks for the record first; the dots follow once it is stored and UPDATE_ATTAINMENT fires.
    // The number listener ignores its argument, so a change to any number recomputes them.
    rules.watch([] {
        ctrl<TictactoeCtrl>().getJZQData();
        model<TictactoeModel>().UPDATE_ATTAINMENT.subscribe([] { ticRd(); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo&) { ticRd(); });
    });
}

}  // namespace cloudstep
