/*
 * Badges a tab of the limited discount from the first extra figure of daily activity 10013.
 * installDiscountDots registers the rule with the red-dot rules, which run it for that activity.
 */
#include "game/activities/limited/discount_dots.h"

#include "game/activities/activity/activity_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kDiscountDotsDiscount = 10013;
constexpr std::int64_t kDiscountDotsFull = 100;

void limitDiscountRd() {
    const ActivityState* state = model<ActivityModel>().getDailyDataById(kDiscountDotsDiscount);
    if (!state) return;
    RedDotModel& dots = redDots();
    const int dot = DiscountRedDotCfg[1];
    dots.node(dot);
    const bool was = dots.isLit(dot);
    // A figure of 100 lights the dot, 99 does not, and an empty list puts it out.
    dots.setRedDot(dot, !state->extraData->empty() && state->extraData->front() >= kDiscountDotsFull);
    if (was != dots.isLit(dot)) dots.sendUpEvent();
}

}  // namespace

void installDiscountDots() {
    redDotRules().onDaily(kDiscountDotsDiscount, [] { limitDiscountRd(); });
}

}  // namespace cloudstep
