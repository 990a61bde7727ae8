// The camp debate's badge: its entry in the trials hub and the hub's two task buttons, lit while a task's reward or
// yesterday's reward waits.
#pragma once

namespace cloudstep {

// Sends the update event, when told to, only when the badge changed.
bool lundaoRd(bool isup = false);

void installLunDaoRedDots();

}  // namespace cloudstep
