// The rankings among the made-up players and the roles of this server.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/social/rank/rank_const.h"
#include "standin/player.h"

namespace cloudstep::standin {

// A feature that keeps the roles' own score of a ranking, such as an event's points; 0 keeps a role off it.
void onRankScore(RankType type, std::function<std::int64_t(Player&)> score);
// The player's place on that ranking now, counted from 1; none when off it.
std::optional<std::int64_t> rankPlaceOf(Player& player, RankType type);

}  // namespace cloudstep::standin
