// The dot of the rune recycling tab.
#pragma once

namespace cloudstep {

void installRunesRedDots();

void cleanRunesRecycling();

}  // namespace cloudstep
