// The tour's look at a battle field.
#pragma once

#include <string>
#include <vector>

namespace cloudstep {

class Node;

// What a player would frown at among the units that stand at their places: a head bar that lies over another's or
// over another unit, or outside the game window.
std::vector<std::string> battleFaults();

// Whether the node is the figure of a unit that waits off the stage, out of sight, for a round to bring it on.
bool isUnitOffStage(const Node& node);

}  // namespace cloudstep
