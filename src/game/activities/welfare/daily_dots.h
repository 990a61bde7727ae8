// The badges of the daily hub's gift tabs: level gifts, the banquet, login yuanbao and the mysterious shops. Each
// reruns whenever its activity changes (the red-dot activity dispatch) and leaves its badge dark until the
// activity's state has come.
#pragma once

namespace cloudstep {

void installDailyDots();

// Lit while a level gift that the role's level reaches is unclaimed.
void acLvRewardRd();
// Lit while a meal of today is open, in its hours or late, and not taken. It looks again when the next meal opens.
void acYanxiRewardRd();
// Lit while a login-days row that the days logged in reach is unclaimed.
void acSignRd();
// The three mysterious shops' tabs: a first-look dot while a shop has something to buy, and a dot when goods were
// unlocked since the last run. Showing a tab clears its dot.
void acDailyMysteriousRd();
void cleanDailyMysteriousRd(int actId);
// The badge of that mysterious shop's tab, wherever the shop window places it; 0 for another activity.
int mysteriousShopDot(int actId);

}  // namespace cloudstep
