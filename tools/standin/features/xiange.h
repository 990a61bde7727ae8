// The god grids on the stand-in.
#pragma once

#include "pb/xiange.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Replaces the record of the grid that it names, whatever it holds.
void setGodGrid(Player& player, const M_XianGe::XianGe& grid);

}  // namespace cloudstep::standin
