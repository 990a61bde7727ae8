// The units of a battle's stage as a player reads them, standing at their places: for the looks at a battle.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

class Node;

struct StandingUnit {
    std::string name;
    std::string textName;  // Of the numbers and words that rise over it.
    Rect head;             // The name, the bars and the row of zhenqi pips.
    Rect figure;
};

// Those that stand at their places or wait in a team further back; not one that walks on, strikes or falls, nor any
// while the camera zooms, pans or shakes or a combined skill gathers its fighters for a show of its own.
std::vector<StandingUnit> unitsAtTheirPlaces();

// Whether the node and all that hold it are seen.
bool isSeen(const Node& node);

}  // namespace cloudstep
