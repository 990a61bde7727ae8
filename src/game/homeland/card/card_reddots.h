// The card forge's badges: a card set that the cards held can compound (by class), a finished compound waiting to be
// collected, a stove rise that the bag pays, and the card shop until it is first opened in a run.
#pragma once

#include <cstdint>

namespace cloudstep {

void installCardRedDots();
void cardComposeRd();
// The compound screen opened with that many seconds left of the running compound, or -1 without one: the class
// badges go dark while it runs, and the rule runs again once it ends.
void cardComposeTimeLogic(std::int64_t seconds);
void followJob();

}  // namespace cloudstep
