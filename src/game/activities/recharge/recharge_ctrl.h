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
    // True when the role lacks the yuanbao (0 counts as lacking): a dialog is up, and the caller must stop.
    // `onLeave` runs if the player goes on to the store.
    bool isShowChargeTip(Amount needed, const std::string& fromUI, Callback<> onLeave = {});
    // The outcome arrives as EVENT_CHARGE_SUCCESS.
    void buyGoods(const ChargeProduct& product, const std::string& fromUI);
    void useChargeItems(int productId);
    void reqVipData();
    void reqVipReward(int vipLevel, Callback<> onClaimed = {});
};

}  // namespace cloudstep
