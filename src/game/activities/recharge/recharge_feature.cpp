#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/activities/recharge/recharge_reddots.h"
#include "game/base/enter_game.h"
#include "game/common/buy/buy_hooks.h"

namespace cloudstep {

void installRecharge() {
    registerCtrl<RechargeCtrl>("recharge");
    service<BuyHooks>().isShowChargeTip = [](Amount price, const std::string& fromUI, Callback<> onLeave) {
        return ctrl<RechargeCtrl>().isShowChargeTip(price, fromUI, std::move(onLeave));
    };
    installRechargeRedDots();
    addLoad(LoadStep::chargeInfo, [] { ctrl<RechargeCtrl>().reqChargeInfo(); });
    addLoad(LoadStep::vipData, [] { ctrl<RechargeCtrl>().reqVipData(); });
}

}  // namespace cloudstep
