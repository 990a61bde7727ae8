// The top battle on the stand-in: each role's score and its three groups of grids.
#pragma once

#include <vector>

#include "game/base/goods.h"
#include "game/base/ids.h"
#include "standin/player.h"

namespace cloudstep::standin {

void setTopBattleScore(Player& player, Amount score);
Amount topBattleScoreOf(Player& player);
// The id of the stage the score stands at.
int topBattleStageOf(Player& player);
// The grids of that group, from 1, in seat order.
void setTopBattleGroup(Player& player, int group, std::vector<GridId> grids);

}  // namespace cloudstep::standin
