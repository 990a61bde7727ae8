// The dots of the hubs' tabs: an activity's tab is lit while one of its rows waits to be claimed.
#pragma once

namespace cloudstep {

void installActivityRedDots();

}  // namespace cloudstep
