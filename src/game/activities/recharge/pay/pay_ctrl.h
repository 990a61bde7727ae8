// Decides how a product is paid for: with charge cards, by a test command, or through the platform's SDK.
// It never learns the outcome; the goods arrive by the recharge controller's push.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"

namespace cloudstep {

struct ChargeProduct;

class PayCtrl : public CtrlBase {
public:
    // `lastUI` names the window in which the purchase began.
    void buy(const ChargeProduct& product, const std::string& lastUI);
};

}  // namespace cloudstep
