// Fetches the products and the VIP rewards, starts purchases and hears that they arrived.
#pragma once

#include <optional>
#include <string>

#include "game/activities/recharge/recharge_model.h"
#include "game/base/ctrl_base.h"

namespace cloudstep {

// A purchase of the product of a charge id, where the products may not have come yet.
struct ChargePurchase {
    int chargeId = 0;
    std::string fromUI;
    std::string extension;  // Set on the product's row, where an activity's page sells it.
    // Shown, and logged, where the products came and none has the charge id; where it is empty, nothing is said.
    std::string missing;
};

class RechargeCtrl : public Ctrl<RechargeModel> {
public:
    void init();

    // The products and the records of what was bought. `onDone` hears whether the server answered.
    void reqChargeInfo(Callback<bool> onDone = {});
    // True when the role lacks the yuanbao (0 counts as lacking): a dialog is up, and the caller must stop.
    // `onLeave` runs if the player goes on to the store.
    bool isShowChargeTip(Amount needed, const std::string& fromUI, Callback<> onLeave = {});
    // The outcome arrives as EVENT_CHARGE_SUCCESS.
    void buyGoods(const ChargeProduct& product, const std::string& fromUI);
    // Looks the product up and buys it. Where the products never came, as when their request failed at the login,
    // they are asked for again and the purchase goes on once they have come; one asking serves the purchases made
    // while it is under way, the last of which is bought.
    void buyCharge(ChargePurchase purchase);
    // Where the products never came, asks for them again, once for all who ask meanwhile. The pages that show them
    // draw again on EVENT_GET_CHARGE_CONFIG.
    void askForLostProducts();
    void useChargeItems(int productId);
    void reqVipData();
    void reqVipReward(int vipLevel, Callback<> onClaimed = {});

private:
    void _settleWaiting(bool answered);

    bool _asking = false;
    std::optional<ChargePurchase> _waiting;
};

}  // namespace cloudstep
