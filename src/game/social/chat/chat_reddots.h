// The dots of the chat's tabs: a line that the player has not seen lights its channel's.
#pragma once

namespace cloudstep {

void installChatRedDots();

// For a tab that has been chosen.
void cleanChatRd(int channel);

}  // namespace cloudstep
