/*
 * Registers PayCtrl as the controller named "pay".
 */
#include "game/account/pay/pay_ctrl.h"
#include "game/core/enter_game.h"

namespace cloudstep {

void installPay() {
    registerCtrl<PayCtrl>("pay");
}

}  // namespace cloudstep
