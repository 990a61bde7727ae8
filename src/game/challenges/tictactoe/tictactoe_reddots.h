// The board duel's badges: tries at hand on its entry, an award or a finished career goal on the achievements, and
// a complete task on the shop's task page.
#pragma once

namespace cloudstep {

void installTictactoeRedDots();

}  // namespace cloudstep
