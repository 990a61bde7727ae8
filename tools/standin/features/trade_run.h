// The homeland's trade run on the stand-in, for journeys that need the caravan at home and rested.
#pragma once

#include "standin/player.h"

namespace cloudstep::standin {

// No run under way and no cooldown, as after a long while.
void restCaravan(Player& player);
// The caravan comes back at another time, earlier or later, and the client hears of it.
void moveRunEnd(Player& player, std::int64_t endTime);

}  // namespace cloudstep::standin
