/*
 * Decides whether the trade run's search button is badged, by looking through the treasure tasks
 * for a completed one that is not yet finished. The same check is registered with the start-up and
 * the task-refresh rules, and the red dot store holds its result, which the query reads back.
 */
#include "game/homeland/exchange/exchange_reddots.h"

#include "game/homeland/exchange/exchange_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// The treasure popup lists its purchase rows, then the tasks; the first two places are never a task to claim.
constexpr std::size_t kSkipped = 2;

int searchDot() {
    return redDots().idOf("unit_paoshang", "btnSearch");
}

void xuanjingXunTaskRd() {
    if (!RedDotModel::openVisible("btnXuanJing", "sys_xuanjing")) return;
    RedDotModel& dots = redDots();
    const int dot = searchDot();
    const bool wasLit = dots.isLit(dot);
    dots.cleanRedDotId(dot);
    const TreasureTasks list = ExchangeModel::getTreasureTask();
    // With two rows the scan starts at the first task; with one row it starts at place 2, the
    // second task.
    for (std::size_t at = std::max(kSkipped, list.rows.size()); at < list.rows.size() + list.tasks.size(); ++at) {
        const M_Task::TaskRecord& task = list.tasks[at - list.rows.size()];
        if (!task.complete.orElse(false) || task.finish.orElse(false)) continue;
        dots.retainRedDotId(dot);
        break;
    }
    // The dot is cleared and perhaps lit again above, so the event goes out just when the end
    // state differs from the first.
    if (wasLit != dots.isLit(dot)) dots.sendUpEvent();
}

}  // namespace

bool isTongShangRed() {
    return redDots().isLit(searchDot());
}

void installExchangeRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "xuanjingXunTaskRd", .rank = 350}, [] { xuanjingXunTaskRd(); });
    rules.taskRefresh.add({.name = "xuanjingXunTaskRd", .rank = 60}, [] { xuanjingXunTaskRd(); });
}

}  // namespace cloudstep
