// The train hole on the stand-in.
#pragma once

#include <optional>

#include "standin/player.h"

namespace cloudstep::standin {

// Decides the coming rushes, in place of chance; nothing gives chance back.
void fixRushes(Player& player, std::optional<bool> succeed);

}  // namespace cloudstep::standin
