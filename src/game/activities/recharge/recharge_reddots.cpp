/*
 * Lights or clears a dot on the recharge store's VIP button, depending on whether the gift of the
 * role's current VIP level is unclaimed. The check runs as a start-up rule and again at each VIP
 * update.
 */
#include "game/activities/recharge/recharge_reddots.h"

#include "game/activities/recharge/recharge_model.h"
#include "game/base/windows/recharge_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

void vipGiftRd() {
    if (!RedDotModel::openVisible("btnJishi", sys_shop_hall)) return;
    const auto& gifts = model<RechargeModel>().getVIPData().list;
    const auto waits = [level = model<RoleModel>().getVipLv()](const M_Role::VipReward& gift) {
        // Gifts of lower levels do not count, and one whose finish flag was not sent is not taken
        // as waiting.
        return gift.level == level && gift.finish.has() && !gift.finish;
    };
    redDots().setRedDot(redDots().idOf(sys_recharge, "btnTop2"), std::any_of(gifts.begin(), gifts.end(), waits));
    redDots().sendUpEvent();
}

}  // namespace

void installRechargeRedDots() {
    redDotRules().startUp.add({.name = "vipGiftRd", .rank = 340}, [] { vipGiftRd(); });
    redDotRules().watch([] { model<RechargeModel>().EVENT_VIP_UPDATE.subscribe([] { vipGiftRd(); }); });
}

}  // namespace cloudstep
