// The red dots that the server decides.
#pragma once

#include "standin/player.h"

namespace cloudstep::standin {

void lightTrackPoint(Player& player, int id);
// Tells the client only of a change.
void setTrackPoint(Player& player, int id, bool lit);

}  // namespace cloudstep::standin
