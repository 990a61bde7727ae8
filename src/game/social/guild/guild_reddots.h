// The badges of the alliance hub that are new in each run: lit when the red dots are first built, cleared when the
// player first goes where they point.
#pragma once

namespace cloudstep {

// Rune learning was opened from the hub's panel.
void cleanGuildRunesExtRd();

void installGuildRedDots();

}  // namespace cloudstep
