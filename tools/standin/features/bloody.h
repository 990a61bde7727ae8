// The ten-formations tower on the stand-in: each role's run of the day.
#pragma once

#include "standin/player.h"

namespace cloudstep::standin {

struct BloodyRunSetup {
    int levelId = 1001;
    std::int64_t revives = 2;
    std::int64_t stars = 0;
};
// Puts the role in the middle of a run at that stage, with no buff pending.
void setBloodyRun(Player& player, BloodyRunSetup setup);
int bloodyStateOf(Player& player);
int bloodyLevelOf(Player& player);
// The best stage that the role has ever reached.
void setBloodyBest(Player& player, int levelId);
// Whether the role's best stage ever has reached that one; and whether its best runs of two days in a row did.
bool bloodyPassed(Player& player, int levelId);
bool bloodyPassedTwoDaysRunning(Player& player, int levelId);
// How strong the enemies of every stage are, against an unequipped disciple of their level.
void setBloodyEnemyStrength(Player& player, double strength);

}  // namespace cloudstep::standin
