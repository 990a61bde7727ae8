// The dots of the market hall's tabs. Both are lit once a run, and go out when their tab is chosen.
#pragma once

namespace cloudstep {

void installShopRedDots();
void cleanWanHunRd();
void cleanYuRd();

}  // namespace cloudstep
