// The badges of the limited hub's pages: the rebate and cumulative-recharge pages, the login days, the two races,
// the daily recharges and the single recharges. Each reruns whenever its activity changes (the red-dot activity
// dispatch); an activity whose state has not come leaves its badge as the rule last cleared it, dark.
#pragma once

namespace cloudstep {

void installLimitedDots();

// A row met and not yet claimed; the rows are read from sub-id 1 up to the first without a state.
void acLimitCommonRd(int actId);
// A day reached and not yet claimed.
void acLimitLoginRd(int actId);
// The star race's goal met and not yet claimed.
void acLimitTenRd();
// The power race, while it still takes part: a threshold the fight point reaches and not yet claimed.
void acLimitSeverOpenRd();
// Today's recharge reward, or a days-recharged reward, reached and not taken. Both daily recharges share a badge.
void acLimitCACRd(int actId);
// A single recharge earned more times than taken.
void acLimitDCFLRd();

}  // namespace cloudstep
