/*
 * Registers the payment controller, through which RechargeCtrl::buyGoods sends its purchases.
 */
#include "game/activities/recharge/pay/pay_ctrl.h"
#include "game/base/enter_game.h"

namespace cloudstep {

void installPay() {
    registerCtrl<PayCtrl>("pay");
}

}  // namespace cloudstep
