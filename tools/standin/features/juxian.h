// The mercenary hall on the stand-in, for journeys and tours that need a refining's outcome known beforehand.
#pragma once

#include <cstdint>

#include "standin/player.h"

namespace cloudstep::standin {

// The role's next refining offers that skill, whatever chance would have chosen.
void offerNextRefine(Player& player, std::int64_t skillId);

}  // namespace cloudstep::standin
