// The banquet's badges, on the main hall's and the brewery's banquet buttons: the banquet wine is held, or a feast
// waits to be held.
#pragma once

namespace cloudstep {

void installBreweryRedDots();

}  // namespace cloudstep
