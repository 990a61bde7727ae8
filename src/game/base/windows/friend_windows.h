// The windows that any feature showing another player may open: the player card, and that player's lineup.
#pragma once

#include <optional>
#include <string>

#include "pb/player.h"
#include "pb/relation.h"
#include "ui/window.h"

namespace cloudstep {

// What the player card shows of a friend entry or of the playerData of a member or rank row.
struct PlayerCard {
    RoleId roleId;
    std::string nickname;
    std::int64_t level = 0;
    int quality = 1;
    std::int64_t icon = 0;
    std::int64_t border = 0;
    std::int64_t fightPoint = 0;
    std::optional<std::string> guildName;
    std::int64_t ranked = 0;

    static PlayerCard of(const M_Relation::Friend& entry);
    static PlayerCard of(const PlayerData& player);
};

inline constexpr Window<PlayerCard> pop_friend_msg{"pop_friend_msg"};
// Opened with what the server tells of a player's lineup; from a role id, `service<Relations>().showLineup(id)`.
inline constexpr Window<M_Relation::LineupShow> pop_friend_lineup{"pop_friend_lineup"};

}  // namespace cloudstep
