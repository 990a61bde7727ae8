// The friends and the blacklist of a role, for the features that act between players.
#pragma once

#include <cstdint>
#include <vector>

#include "standin/player.h"

namespace cloudstep::standin {

std::vector<std::int64_t> friendIdsOf(Player& player);
bool areFriends(const Player& player, std::int64_t other);
// Whether the player keeps the other on his blacklist, and so is to hear none of his lines and get none of his letters.
bool blacklists(const Player& player, std::int64_t other);

}  // namespace cloudstep::standin
