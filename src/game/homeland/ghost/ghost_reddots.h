// The badges of ghost catching: its countdown while ghosts can be caught and tries are left, and each page of the
// spectrum whose twelve spirits are all held, until the player has looked at it.
#pragma once

namespace cloudstep {

void installGhostRedDots();
// The page of that tab, 1 to 4, has been seen: its badge stays off for the rest of the run.
void cleanGhostRd(int tab);

}  // namespace cloudstep
