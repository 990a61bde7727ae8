// The homeland exploration on the stand-in, for tests that need an event of a kind at once.
#pragma once

#include "pb/explore.h"
#include "standin/player.h"

namespace cloudstep::standin {

// The role meets an event of that kind, as a throw would have met it.
M_Explore::Event meetExploreEvent(Player& player, int kind);

}  // namespace cloudstep::standin
