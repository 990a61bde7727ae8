#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/recharge/recharge_reddots.h"
#include "game/base/enter_game.h"

namespace cloudstep {

void installRecharge() {
    registerCtrl<RechargeCtrl>("recharge");
    installRechargeRedDots();
    addLoad(LoadStep::chargeInfo, [] { ctrl<RechargeCtrl>().reqChargeInfo(); });
    addLoad(LoadStep::vipData, [] { ctrl<RechargeCtrl>().reqVipData(); });
}

}  // namespace cloudstep
