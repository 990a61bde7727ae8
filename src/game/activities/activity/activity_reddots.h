// The dots of the hubs' tabs: an activity's tab is lit while one of its rows waits to be claimed.
#pragma once

namespace cloudstep {

void installActivityRedDots();

// The share tab's dot and the recovery tab's, cleared once the player has chosen the tab.
void cleanAcShareRd();
void acZYZHClearRd();

}  // namespace cloudstep
