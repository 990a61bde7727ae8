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
// A feature that keeps the score of every role by its id, the made-up players' too, so that a role reads the same
// figure on the ranking as in the feature's own lists; 0 keeps a role off it.
void onRoleRankScore(RankType type, std::function<std::int64_t(std::int64_t roleId)> score);
// A feature that ranks this server's alliances by a score of its own; 0 keeps one off the ranking. The score of the
// player's alliance is the ranking's own value.
void onAllianceRankScore(RankType type, std::function<std::int64_t(std::int64_t guildId)> score);
// The player's place on that ranking now, counted from 1; none when off it.
std::optional<std::int64_t> rankPlaceOf(Player& player, RankType type);

}  // namespace cloudstep::standin
