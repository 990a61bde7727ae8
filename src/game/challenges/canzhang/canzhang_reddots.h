// The fragment raids' badges: a set that can be compounded, and a task reward to claim.
#pragma once

#include "game/base/ids.h"
#include "game/stores/reddot/reddot_model.h"

namespace cloudstep {

// The badge of a daofa of the fragment screen's list.
RedDotId daofaDot(GoodsId daofa);

void installCanZhangRedDots();
// Runs the rule now; `announce` sends the badges' update event when they changed. Answers whether the raids' entry in
// the trials hub is lit.
bool duoCanZangRd(bool announce);

}  // namespace cloudstep
