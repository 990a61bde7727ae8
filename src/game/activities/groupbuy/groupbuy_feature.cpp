/*
 * Sets the red dot for the group buy's score tiers and adds its button to the main screen.
 * installGroupBuy registers both: the button, which carries its own test for being open, and a
 * rule that runs acLuojiaRd, which compares the player's points with the tiers.
 */
#include "game/activities/activity/activity_buttons.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/groupbuy/groupbuy_rules.h"
#include "game/activities/groupbuy/groupbuy_windows.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// The group buy's button is lit while a score tier that the purchase points reach is unclaimed.
void acLuojiaRd() {
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kGroupBuy);
    const ActConfView conf = acts.getActConfigById(kGroupBuy);
    if (!state || !conf.isRecord || !conf.data) return;
    const std::int64_t points = state->extraData.empty() ? 0 : state->extraData[0];
    const bool claimable = std::ranges::any_of(conf.rows(), [&](const auto& entry) {
        const auto& [subId, row] = entry;
        // Ids from 1000 on are score tiers. With 300 points, a tier at 300 that is not in subList
        // lights the dot; a claimed one does not.
        return subId >= kFirstScoreTier && row.number("params") <= points && !state->subList.contains(subId);
    });
    redDots().setRedDot(RedDotIdCfg::LJSM, claimable);
    redDots().sendUpEvent();
}

}  // namespace

void installGroupBuy() {
    addMainButton({.key = "LuoJia",
                   .window = "sys_yoga_mountain",
                   .text = "洛伽山脉",
                   .rank = 130,
                   .open = limitedRunning<kGroupBuy>});
    redDotRules().onLimit(kGroupBuy, [] { acLuojiaRd(); });
}

}  // namespace cloudstep
