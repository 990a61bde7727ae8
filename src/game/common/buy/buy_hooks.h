// What the buying popups ask of the recharge feature, which stands above them: `service<BuyHooks>()`.
#pragma once

#include <functional>
#include <string>

#include "game/base/goods.h"
#include "platform/lifetime.h"

namespace cloudstep {

struct BuyHooks {
    // True when the yuanbao fall short of the price and the charge tip has been shown in place of the purchase.
    std::function<bool(Amount price, const std::string& fromUI, Callback<> onLeave)> isShowChargeTip =
        [](Amount, const std::string&, Callback<>) { return false; };
};

}  // namespace cloudstep
