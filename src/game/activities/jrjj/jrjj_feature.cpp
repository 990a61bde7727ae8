#include "game/activities/activity/activity_buttons.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/jrjj/jrjj_ctrl.h"
#include "game/activities/jrjj/jrjj_rules.h"
#include "game/activities/jrjj/jrjj_windows.h"
#include "game/base/enter_game.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The reward button while a recharge reward is there to claim.
constexpr int kRewardDot = 2804;

struct JrjjDots {
    FirstLook look = FirstLook::unseen;
};

// The main-screen button: new until the festival's window is first shown in a run, then lit while a free retreat
// is left or a recharge reward or a chest waits; after play ends, only a chest lights it and nothing clears it. A
// window run has no id.
void acLimitJRJJRd(std::optional<int> actId = {}) {
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kJrjj);
    const ActConfView conf = acts.getActConfigById(kJrjj);
    if (!state || !conf.eTime) return;
    RedDotModel& dots = redDots();
    const int button = dots.idOf("sys_main", "btnJRJJ");
    const bool playing = serverTime().getTime() < *conf.eTime - 86400;
    const JrjjRows rows = readJrjjRows(conf);
    const auto waits = [&](const ActivityConfRow* row) {
        return jrjjChestState(acts.setSubData(kJrjj, row->id)) == JrjjChest::claimable;
    };
    if (playing) {
        const bool was = dots.isLit(button);
        if (!dots.firstLook(button, service<JrjjDots>().look, !actId)) {
            if (dots.isLit(button) != was) dots.sendUpEvent();
            return;
        }
        const bool rewardWas = dots.isLit(kRewardDot);
        dots.setRedDot(kRewardDot, std::ranges::any_of(rows.charges, waits));
        if (dots.isLit(kRewardDot) != rewardWas) dots.sendUpEvent();
        if (rows.retreat && jrjjFreeUsed(state) < rows.freeRetreats()) {
            dots.retainRedDotId(button);
            return dots.sendUpEvent();
        }
    }
    if (std::ranges::any_of(rows.chests, waits)) {
        dots.retainRedDotId(button);
        dots.sendUpEvent();
    }
}

}  // namespace

void installJrjj() {
    addMainButton(
        {.key = "JRJJ", .window = "sys_limit_jrjj", .text = "节日集锦", .rank = 310, .open = limitedRunning<kJrjj>});
    registerCtrl<JrjjCtrl>("jrjj");
    redDotRules().onLimit(kJrjj, [] { acLimitJRJJRd(kJrjj); });
    redDotRules().onSwitch(sys_limit_jrjj.name, [] { acLimitJRJJRd(); });
}

}  // namespace cloudstep
