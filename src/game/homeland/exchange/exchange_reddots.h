// The expedition treasure's badge on the trade run's panel: a treasure task done and not yet claimed.
#pragma once

namespace cloudstep {

void installExchangeRedDots();
// Whether that badge is lit.
bool isTongShangRed();

}  // namespace cloudstep
