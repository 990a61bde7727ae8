// The palace's badges: its hub button while tries or a reached damage reward wait, and the reward button itself.
#pragma once

namespace cloudstep {

void watchPalaceBadges();

}  // namespace cloudstep
