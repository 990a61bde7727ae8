// The dot of the VIP level's unclaimed gift.
#pragma once

namespace cloudstep {

void installRechargeRedDots();

}  // namespace cloudstep
