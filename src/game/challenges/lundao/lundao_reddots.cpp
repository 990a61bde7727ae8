/*
 * Recomputes the debate's badge from the model: the entry is cleared, then lit again if a reward
 * waits. The task refresh and the model's update event both run this with the event allowed.
 */
#include "game/challenges/lundao/lundao_reddots.h"

#include <algorithm>

#include "game/challenges/lundao/lundao_model.h"
#include "game/challenges/lundao/lundao_windows.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kLundaoReddotsTrialsHubPlace = 8;

}  // namespace

bool lundaoRd(bool isup) {
    if (!RedDotModel::openVisible("btnLilian8", sys_lundao_main.name)) return false;
    RedDotModel& dots = redDots();
    // Places count from one, so place 8 reads index 7.
    const int entry = LilianRedDotCfg[kLundaoReddotsTrialsHubPlace - 1];
    // Must be read before the clearing below, or the comparison at the end could not tell whether
    // the badge changed.
    const bool before = dots.isLit(entry);
    dots.cleanRedDotId(entry);
    const LunDaoModel& debate = model<LunDaoModel>();
    const std::optional<std::vector<LunDaoTask>>& tasks = debate.getTaskList();
    if (!tasks || tasks->empty()) return false;
    const bool taskWaits = std::ranges::any_of(
        *tasks, [&debate](const LunDaoTask& task) { return task.complete() && !debate.isGetReward(task.taskId()); });
    const bool yesterdayWaits = debate.getYesReward() && debate.getLastComplete() && !debate.isGetYesReward();
    if (taskWaits || yesterdayWaits) dots.retainRedDotId(entry);
    if (isup && before != dots.isLit(entry)) dots.sendUpEvent();
    return dots.isLit(entry);
}

void installLunDaoRedDots() {
    RedDotRules& rules = redDotRules();
    rules.taskRefresh.add({.name = "lundaoRd", .rank = 50}, [] { lundaoRd(true); });
    rules.watch([] { model<LunDaoModel>().EVENT_LUNDAO_UPDATA.subscribe([] { lundaoRd(true); }); });
}

}  // namespace cloudstep
