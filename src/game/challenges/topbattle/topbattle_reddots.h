// The top battle's badge: the day's stage reward, from nine in the evening until it is claimed.
#pragma once

namespace cloudstep {

void installTopBattleRedDots();

}  // namespace cloudstep
