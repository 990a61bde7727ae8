/*
 * Connects recharging to the rest of the game: its main button, controller, red dots, two loads
 * and the hook by which the buying code asks about missing yuanbao.
 */
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/activities/recharge/recharge_reddots.h"
#include "game/base/enter_game.h"
#include "game/base/game_flow.h"
#include "game/common/buy/buy_hooks.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installRecharge() {
    addMainButton({.key = "ChongZhi", .window = "sys_recharge", .text = "充值", .rank = 50, .open = [] {
                       return gameFlow().canRecharge();
                   }});
    registerCtrl<RechargeCtrl>("recharge");
    service<BuyHooks>().isShowChargeTip = [](Amount price, const std::string& fromUI, Callback<> onLeave) {
        return ctrl<RechargeCtrl>().isShowChargeTip(price, fromUI, std::move(onLeave));
    };
    installRechargeRedDots();
    // No callback is passed, so after a failure the list stays absent until buyCharge or
    // askForLostProducts requests it again.
    addLoad({.name = "chargeInfo", .rank = 40}, [] { ctrl<RechargeCtrl>().reqChargeInfo(); });
    addLoad({.name = "vipData", .rank = 50}, [] { ctrl<RechargeCtrl>().reqVipData(); });
}

}  // namespace cloudstep
