// The xinfa that a role has learned.
#pragma once

#include <cstdint>

#include "standin/player.h"

namespace cloudstep::standin {

// The row of `xinfa_conf` that the role has reached in that type; 0 when it has none.
int learnedXinFa(Player& player, std::int64_t typeId);
void learnXinFa(Player& player, int xinfaId);

}  // namespace cloudstep::standin
