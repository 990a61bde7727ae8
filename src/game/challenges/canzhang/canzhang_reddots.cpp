/*
 * Works out the raids' badges from two models: the fragment table, for sets that can be
 * compounded, and the task list, for rewards to claim. duoCanZangRd reads both afresh on each run
 * and sets the badges of the daofa rows, the two buttons, the main screen's entry and the trials
 * hub's entry. installCanZhangRedDots ties it to changes of goods, fragments and daily tasks,
 * which announce, and to the hub's own rule, which only takes its answer.
 */
#include "game/challenges/canzhang/canzhang_reddots.h"

#include "game/base/windows/main_windows.h"
#include "game/challenges/canzhang/canzhang_model.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/challenges/lilian/lilian_reddots.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

// The raids' place among the modes of the trials hub.
constexpr int kCanzhangReddotsTrialsHubPlace = 2;

// Opening the raids takes the first-visit badge from their entry in the trials hub.
void cleanCanzhangExRed() {
    redDotRules().cleanLilianExRed(kCanzhangReddotsTrialsHubPlace);
    if (redDots().isAutoUpWin(sys_canzhang.name)) redDots().sendUpEvent();
}

}  // namespace

RedDotId daofaDot(GoodsId daofa) {
    return subDotId(redDots().idOf(sys_canzhang.name, "pnlItem"), daofa.value());
}

bool duoCanZangRd(bool announce) {
    RedDotModel& dots = redDots();
    const int entry = dots.idOf(sys_main.name, "btnCanZhang");
    const int compose = dots.idOf(sys_canzhang.name, "btnGet");
    const int award = dots.idOf(sys_canzhang.name, "btnJL");
    // Read before any badge is set, like `hubBefore` below; the comparison at the end needs the
    // old states.
    const bool before = dots.isLit(entry);
    bool full = false;
    const int itemDot = dots.idOf(sys_canzhang.name, "pnlItem");
    for (const FragmentRow& row : model<CanZhangModel>().getTab()) {
        // A full set whose daofa is still pending stays dark.
        const bool ready = row.isFull && !row.isPending();
        const RedDotId key = daofaDot(row.daofaId);
        dots.createStartTable(key, itemDot);
        dots.setRedDot(key, ready);
        // The loop goes on after the first full set, because each row's own badge has to be set or
        // cleared.
        full = full || ready;
    }
    bool claimable = false;
    for (const TaskRecord& task : model<TaskModel>().getSortTaskListByType(TaskType::CANZHUANG)) {
        claimable = claimable || (task.complete && !task.finish);
    }
    dots.setRedDot(compose, full);
    dots.setRedDot(award, claimable);
    dots.setRedDot(entry, full || claimable);
    // The hub's entry: new in each run until the raids are opened, then while something can be claimed.
    const int hubEntry = lilianEntryDot(kCanzhangReddotsTrialsHubPlace);
    const bool hubBefore = dots.isLit(hubEntry);
    // With the mode open, a missing mark or a mark of 1 lights the entry by itself; with another
    // mark it is lit only by a full set or a claimable task.
    const bool lit = lilianModeOpen(kCanzhangReddotsTrialsHubPlace, sys_canzhang.name) &&
                     (!entryMark(kCanzhangReddotsTrialsHubPlace, "temp") ||
                      entryMark(kCanzhangReddotsTrialsHubPlace, "temp") == 1 || full || claimable);
    // Marked only when lit, so a mode that is still closed keeps no mark and counts as new once it
    // opens.
    if (lit && !entryMark(kCanzhangReddotsTrialsHubPlace, "temp"))
        setEntryMark(kCanzhangReddotsTrialsHubPlace, "temp", 1);
    dots.setRedDot(hubEntry, lit);
    if (announce && (before != dots.isLit(entry) || hubBefore != lit)) dots.sendUpEvent();
    return lit;
}

void installCanZhangRedDots() {
    RedDotRules& rules = redDotRules();
    rules.onSwitch(sys_canzhang.name, [] { cleanCanzhangExRed(); });
    // Passes false, so a run for the hub's rule sends no event of its own.
    addLilianRd(kCanzhangReddotsTrialsHubPlace, [] { return duoCanZangRd(false); });
    rules.goods.add({GoodsType::DAOFA, GoodsType::DAOFAEXP, GoodsType::LACKCHAPTER},
                    {.name = "duoCanZangRd", .rank = 20}, [] { duoCanZangRd(true); });
    rules.afterTrackPoints([] { duoCanZangRd(true); });
    rules.watch([] {
        model<CanZhangModel>().EVENT_UPDATE.subscribe([] { duoCanZangRd(true); });
        model<TaskModel>().EVENT_DAILY_TASK_REDDOT.subscribe([] { duoCanZangRd(true); });
    });
}

}  // namespace cloudstep
