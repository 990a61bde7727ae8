// The fuman celebration's requests that a popup may confirm after the window has closed, the exchange rows'
// reminder ticks, and the badges of its exchange and discount tabs.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/goods.h"

namespace cloudstep {

class FumanCtrl : public CtrlBase {
public:
    void claim(int subId);
    // A purchase of a row of the celebration's role shop.
    void buy(int shopId, Amount count);
};

// Unset means ticked: a ticked exchange row asks how many and counts towards the exchange tab's badge.
bool fumanReminder(int subId);
void setFumanReminder(int subId, bool ticked);

// The exchange tab's badge: lit while the silver token is good and a ticked row can be exchanged now.
void fuManExtRd();
// The discount tab's badge, lit at login during the participation phase, goes once the tab is chosen.
void cleanAcLimitFuManExRd();

}  // namespace cloudstep
