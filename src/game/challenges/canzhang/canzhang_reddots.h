// The fragment raids' badges: a set that can be compounded, and a task reward to claim.
#pragma once

namespace cloudstep {

void installCanZhangRedDots();
// Runs the rule now; `announce` sends the badges' update event when they changed.
void duoCanZangRd(bool announce);

}  // namespace cloudstep
