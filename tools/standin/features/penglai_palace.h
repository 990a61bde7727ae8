// The Penglai palace of a role, for tests and the tour to set a moment of its run.
#pragma once

#include "pb/qinglongguan.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Today's palace, made on first use: the first opponent, then the lines of other players before the boss.
M_QingLongGuan::PalaceData& palaceOf(Player& player);
// Takes the run to the palace lines at once, the boss's health left as given.
void enterPalaceLines(Player& player, std::int64_t enemyHPRatio = 10000);
// A boss fight of the palace lines as the server plays it, for a test to change its reply.
M_QingLongGuan::Challenge fightPalaceBoss(Player& player);
// Weakens or strengthens the first opponent; 1 is as made.
void setPalaceOpponentStrength(Player& player, double strength);
// How much of the boss's health, in ten-thousandths, a boss fight takes at least.
void setPalaceBlow(Player& player, std::int64_t least);

}  // namespace cloudstep::standin
