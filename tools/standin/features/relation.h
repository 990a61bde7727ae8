// The friends of a role, for the features that act between friends.
#pragma once

#include <cstdint>
#include <vector>

#include "standin/player.h"

namespace cloudstep::standin {

std::vector<std::int64_t> friendIdsOf(Player& player);
bool areFriends(const Player& player, std::int64_t other);

}  // namespace cloudstep::standin
