// The god grids' dots: a grid that can take its next quality step or a better star element, and a free search.
#pragma once

namespace cloudstep {

void installGodGridRedDots();

}  // namespace cloudstep
