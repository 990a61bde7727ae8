// The limited events on the stand-in, for what a test makes happen before its time.
#pragma once

#include "standin/player.h"

namespace cloudstep::standin {

// The limited discount's recharge bonus runs out: its yuanbao go to the reward centre and the progress starts again.
void endDiscountBonus(Player& player);
// The new-server seven days reach that day: its tasks are counted and pushed.
void sevenNewDayCome(Player& player, int day);

}  // namespace cloudstep::standin
