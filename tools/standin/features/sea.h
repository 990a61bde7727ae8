// The sea treasure as the server runs it.
#pragma once

#include <cstdint>

#include "standin/player.h"

namespace cloudstep::standin {

// The event of that id begins today for seven days, with that many clues gathered already.
void beginSea(Player& player, int actId, std::int64_t clues);

}  // namespace cloudstep::standin
