/*
 * Passes claims to the activity controller and purchases to the shop controller, and keeps one
 * reminder flag per exchange row in the user variables.
 */
#include "game/activities/fuman/fuman_ctrl.h"

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/fuman/fuman_rules.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "runtime/variable.h"

namespace cloudstep {

void FumanCtrl::claim(int subId) {
    ctrl<ActivityCtrl>().reqOperate({.actId = kFuman, .subId = subId, .fromUI = "sys_limit_fuman"});
}

void FumanCtrl::buy(int shopId, Amount count) {
    ctrl<ShopCtrl>().buyGoods(shopId, kFumanShop, count);
}

bool fumanReminder(int subId) {
    return !variables().getUserVar(fmt::format("fuman{}", subId)).asBool(false);
}

// The stored value is the opposite of the tick, so fumanReminder negates it again on reading.
void setFumanReminder(int subId, bool ticked) {
    variables().setUserVar(fmt::format("fuman{}", subId), !ticked);
}

}  // namespace cloudstep
