// Fetches the products and the VIP rewards, starts purchases and hears that they arrived.
#pragma once

#include <string>

#include "game/activities/recharge/recharge_model.h"
#include "game/base/ctrl_base.h"

namespace cloudstep {

class RechargeCtrl : public Ctrl<RechargeModel> {
public:
    void init();

    void reqChargeInfo();
    // The outcome arrives as EVENT_CHARGE_SUCCESS.
    void buyGoods(const ChargeProduct& product, const std::string& fromUI);
    void useChargeItems(int productId);
    void reqVipData();
    void reqVipReward(int vipLevel, Callback<> onClaimed = {});
};

}  // namespace cloudstep
