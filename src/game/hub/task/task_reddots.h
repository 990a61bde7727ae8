// The dots of the daily tasks and the achievements.
#pragma once

namespace cloudstep {

void installTaskRedDots();

}  // namespace cloudstep
