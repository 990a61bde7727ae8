// Play counters on the stand-in. Their rows in the `number` table say how they fill; every change is pushed.
#pragma once

#include "game/stores/number/number_config.h"
#include "standin/player.h"

namespace cloudstep::standin {

Amount triesLeft(Player& player, NumberType type);
// Takes free tries before bought ones. Refuses with noFreeNumber, having taken none, when there are too few.
void useTries(Player& player, NumberType type, Amount count = 1);
void addTries(Player& player, NumberType type, Amount count);
// A purchase of such a counter buys a reset: the tries at hand come back to the period's full count.
void buysResets(NumberType type);

}  // namespace cloudstep::standin
