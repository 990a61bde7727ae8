// The dots of the hubs' tabs: an activity's tab is lit while one of its rows waits to be claimed.
#pragma once

namespace cloudstep {

void installActivityRedDots();

// The share tab (listed on iOS only): lit while a shared task's reward waits, and once a run as new until the player
// chooses the tab, which spends that first look.
void acShareRd();
void cleanAcShareRd();
// The recovery tab's dot, lit at start-up while either day has a row left to buy back. Choosing the tab clears it
// unless the day before still has such a row; the page's button of the day before clears it with `isBefore`.
void acZYZHRd();
void acZYZHClearRd(bool isBefore = false);
// Whether the day before had a row left to buy back at start-up: the badge of its button.
bool acZYZHBeforeVisible();

}  // namespace cloudstep
