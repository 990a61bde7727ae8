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
};

}  // namespace cloudstep
