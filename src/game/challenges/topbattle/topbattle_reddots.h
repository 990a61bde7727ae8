// The top battle's badges: the day's stage reward, from nine in the evening until it is claimed; the stage rewards
// of its shop; and its entry in the trials hub while no try of the day is used.
#pragma once

namespace cloudstep {

bool topBattleRd();

void installTopBattleRedDots();

}  // namespace cloudstep
