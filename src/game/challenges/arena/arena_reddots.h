// The arena's badges: the prestige targets that can be claimed and the rank rewards that can be exchanged.
#pragma once

namespace cloudstep {

void installArenaRedDots();

}  // namespace cloudstep
