// The exclusive equipment's floater: the levels that a quench has gained.
#pragma once

#include <cstdint>

namespace cloudstep {

void exclusiveClTips(std::int64_t levels);
// Shows it as the disciples' model announces the levels.
void watchExclusiveTips();

}  // namespace cloudstep
