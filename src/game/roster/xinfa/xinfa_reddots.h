// A dot for each xinfa that can be learned or raised.
#pragma once

namespace cloudstep {

void installXinFaRedDots();

void xinfaRd();

}  // namespace cloudstep
