// The friend badges: a friend to give lingqi to or a send box to claim, applications, lingqi to receive.
#pragma once

namespace cloudstep {

void friendRd();
void installFriendRedDots();

}  // namespace cloudstep
