#include <algorithm>

#include "game/activities/activity/activity_buttons.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/liurenshenke/liurenshenke_ctrl.h"
#include "game/activities/liurenshenke/liurenshenke_rules.h"
#include "game/base/enter_game.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kTaskDot = 2805;
constexpr int kPoolDot = 2806;
// The chests whose points light the main screen's button.
constexpr std::size_t kBadgedChests = 4;

// Whether the rewards left in the current draw were looked at in this run.
struct PoolSeen {
    bool seen = false;
};

int mainDot() {
    return redDots().idOf("sys_main", "btnLiurenshenke");
}

// The tasks' button while a task waits to be claimed, and the main screen's while one of the first chests is reached.
void liurenTaskRewardRd() {
    RedDotModel& dots = redDots();
    const bool taskWas = dots.isLit(kTaskDot);
    const bool mainWas = dots.isLit(mainDot());
    dots.cleanRedDotId(kTaskDot);
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kLiuren);
    if (state) {
        const LiurenRows rows = readLiurenRows(acts.getActConfigById(kLiuren));
        dots.cleanRedDotId(mainDot());
        // The pool's badge is carried into the button again.
        if (dots.isLit(kPoolDot)) {
            dots.cleanRedDotId(kPoolDot);
            dots.retainRedDotId(kPoolDot);
        }
        const std::int64_t points = state->extraData->empty() ? 0 : state->extraData->front();
        for (std::size_t at = 0; at < std::min(kBadgedChests, rows.chests.size()); ++at) {
            const ActivitySubState* sub = acts.setSubData(kLiuren, rows.chests[at]->id);
            if (!sub || sub->finish || !sub->progress.has() || !sub->progress->targetNum.has()) continue;
            if (*sub->progress->targetNum > points) continue;
            dots.retainRedDotId(mainDot());
            break;
        }
        for (const ActivityConfRow* row : rows.tasks) {
            const ActivitySubState* sub = acts.setSubData(kLiuren, row->id);
            if (!sub || !sub->complete || sub->finish) continue;
            dots.retainRedDotId(kTaskDot);
            break;
        }
    } else {
        dots.cleanRedDotId(mainDot());
    }
    if (taskWas != dots.isLit(kTaskDot) || mainWas != dots.isLit(mainDot())) dots.sendUpEvent();
}

// New in every run while the event is on, until the player looks at what the current draw has left.
void liurenNowRewardRd() {
    const bool on = model<ActivityModel>().getLimitDataById(kLiuren) && !service<PoolSeen>().seen;
    if (on == redDots().isLit(kPoolDot)) return;
    redDots().setRedDot(kPoolDot, on);
    redDots().sendUpEvent();
}

}  // namespace

void clearLiurenNowRewardRd() {
    service<PoolSeen>().seen = true;
    redDots().cleanRedDotId(kPoolDot, true);
}

void installLiurenshenke() {
    addMainButton({.key = "Liurenshenke",
                   .window = "sys_liurenshenke",
                   .text = "六壬神课",
                   .rank = 180,
                   .open = limitedRunning<kLiuren>});
    registerCtrl<LiurenCtrl>("liurenshenke");
    redDotRules().startUp.add({.name = "liurenNowRewardRd", .rank = 370}, [] { liurenNowRewardRd(); });
    redDotRules().onLimit(kLiuren, [] {
        liurenTaskRewardRd();
        liurenNowRewardRd();
    });
}

}  // namespace cloudstep
