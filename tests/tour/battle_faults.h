// The tour's look at a battle field.
#pragma once

#include <string>
#include <vector>

namespace cloudstep {

// What a player would frown at among the units that stand at their places: a head bar that lies over another's or
// over another unit, or outside the game window.
std::vector<std::string> battleFaults();

}  // namespace cloudstep
