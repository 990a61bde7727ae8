// The dots of waiting rewards and of new letters.
#pragma once

namespace cloudstep {

void installMailRedDots();

// For a letter tab that has been chosen.
void cleanMailRd(int redId);

}  // namespace cloudstep
