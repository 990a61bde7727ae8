// The campaign and its evil spirits on the stand-in.
#pragma once

#include <vector>

#include "game/base/fuben_ids.h"
#include "reportmaker/report_maker.h"
#include "standin/player.h"

namespace cloudstep::standin {

// In playing order.
std::vector<LevelId> clearedLevels(Player& player);
// Marks every level up to that one as won with three stars, without its rewards, and pushes that.
void clearLevelsUpTo(Player& player, LevelId last);

// The player's lineup against a row of monster_group.
reportmaker::Outcome fightGroup(Player& player, int groupId, int level, double strength, int sceneId);

// Settles a spirit of that type on the level, and pushes it.
void placeDevil(Player& player, LevelId levelId, int type);

}  // namespace cloudstep::standin
