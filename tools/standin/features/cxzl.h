// The road to immortality, for the features that show a role's unique skill.
#pragma once

#include "standin/player.h"

namespace cloudstep::standin {

// The unique skill the role has in use, or 0 before it has learnt one.
int activeUniqueSkillOf(Player& player);

}  // namespace cloudstep::standin
