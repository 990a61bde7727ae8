#include "game/activities/activity/activity_model.h"
#include "game/activities/liurenshenke/liurenshenke_ctrl.h"
#include "game/activities/liurenshenke/liurenshenke_rules.h"
#include "game/base/enter_game.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kTaskDot = 2805;
constexpr int kPoolDot = 2806;

bool& poolSeen() {
    static bool seen = false;
    return seen;
}

void liurenRd() {
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kLiuren);
    bool task = false;
    for (const ActivityConfRow* row : readLiurenRows(acts.getActConfigById(kLiuren)).tasks) {
        const ActivitySubState* sub = acts.setSubData(kLiuren, row->id);
        task = task || (sub && sub->complete && !sub->finish);
    }
    redDots().setRedDot(kTaskDot, state && task);
    redDots().setRedDot(kPoolDot, state && !poolSeen());
    redDots().sendUpEvent();
}

}  // namespace

void clearLiurenNowRewardRd() {
    poolSeen() = true;
    liurenRd();
}

void installLiurenshenke() {
    registerCtrl<LiurenCtrl>("liurenshenke");
    redDotRules().watch([] {
        // A new login lights the pool's badge again.
        poolSeen() = false;
        model<ActivityModel>().redDotEvent({ActKind::Limit, kLiuren}).subscribe([](const ActivityState&) {
            liurenRd();
        });
        liurenRd();
    });
}

}  // namespace cloudstep
