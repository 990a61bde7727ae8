// The disciple draw's traffic with the server.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"
#include "game/roster/sougod/sougod_model.h"

namespace cloudstep {

class SougodCtrl : public Ctrl<SougodModel> {
public:
    void reqSearchgodInfo();
    // The model holds the result until showSouResultView().
    void searchGod(const DrawRequest& draw);
    // Opens the held result's popup, once; while the reply is still under way, as soon as it comes.
    void showSouResultView();
    // For a screen that closes before its effect has ended: what was paid for is shown all the same.
    void showResultSoon();

    // When the role cannot pay, tells the player and answers false. `fromUI` goes to the recharge store.
    static bool checkCost(const GoodsAmount& cost, const std::string& fromUI);
};

}  // namespace cloudstep
