// The arena's ladder of each server on the stand-in: every rank is held by a player, one of the cast, or a robot.
#pragma once

#include <cstdint>

#include "standin/player.h"

namespace cloudstep::standin {

std::int64_t arenaRankOf(Player& player);
void setArenaRank(Player& player, std::int64_t rank);
// Swaps whoever holds the two ranks of the server's ladder, as another player's challenge would.
void swapArenaRanks(std::int64_t serverId, std::int64_t first, std::int64_t second);

}  // namespace cloudstep::standin
