// Loads the play counters, follows their pushes and buys further tries.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/stores/number/number_model.h"

namespace cloudstep {

class NumberCtrl : public Ctrl<NumberModel> {
public:
    void init();

    void getNumberInfo();
    // The counter itself changes by the server's push.
    void buyNumber(const M_Number::BuyRequest& purchase, Callback<> cbk = {}, Callback<> closeSelf = {});
    // When the purchases are used up, tells the player and answers true. `text` offers the next VIP level that has
    // more: "$1" is the level, "$2" the further purchases.
    bool IsShowVipTip(NumberType type, std::string_view text, Callback<> onRecharge = {}, std::string_view fromUI = {});
};

}  // namespace cloudstep
