// The lotus pool's badge on the fairy lotus's nurture tab: a lotus whose breeding has ended, until the tab is first
// opened in a run.
#pragma once

namespace cloudstep {

void installFairyRedDots();
// The nurture tab was opened: its badge stays off for the rest of the run.
void clearYunyuRd();

}  // namespace cloudstep
