// The limited discount's second tab is badged while the purchases have filled its bar, so that the recharge bonus
// waits.
#pragma once

namespace cloudstep {

void installDiscountDots();

}  // namespace cloudstep
