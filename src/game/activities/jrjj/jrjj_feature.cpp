#include "game/activities/activity/activity_model.h"
#include "game/activities/jrjj/jrjj_ctrl.h"
#include "game/activities/jrjj/jrjj_rules.h"
#include "game/base/enter_game.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// The reward button while a recharge reward is there to claim.
constexpr int kRewardDot = 2804;

void acLimitJRJJRd() {
    const ActivityModel& acts = model<ActivityModel>();
    bool claimable = false;
    for (const ActivityConfRow* row : readJrjjRows(acts.getActConfigById(kJrjj)).charges) {
        claimable = claimable || jrjjChestState(acts.setSubData(kJrjj, row->id)) == JrjjChest::claimable;
    }
    redDots().setRedDot(kRewardDot, claimable && acts.getLimitDataById(kJrjj));
    redDots().sendUpEvent();
}

}  // namespace

void installJrjj() {
    registerCtrl<JrjjCtrl>("jrjj");
    redDotRules().onLimit(kJrjj, [] { acLimitJRJJRd(); });
}

}  // namespace cloudstep
