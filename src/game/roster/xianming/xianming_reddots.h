// The god name's badge on the main screen: the leader's combat power reaches the next rank and the bag holds its price.
#pragma once

namespace cloudstep {

void installXianmingRedDots();

}  // namespace cloudstep
