// The red dots that the server decides.
#pragma once

#include "standin/player.h"

namespace cloudstep::standin {

void lightTrackPoint(Player& player, int id);

}  // namespace cloudstep::standin
