// The rankings among the made-up players and the roles of this server.
#pragma once

#include <cstdint>
#include <functional>

#include "game/social/rank/rank_const.h"
#include "standin/player.h"

namespace cloudstep::standin {

// A feature that keeps the roles' own score of a ranking, such as an event's points; 0 keeps a role off it.
void onRankScore(RankType type, std::function<std::int64_t(Player&)> score);

}  // namespace cloudstep::standin
