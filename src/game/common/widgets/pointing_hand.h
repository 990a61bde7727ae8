// The bobbing hand that points the way forward between guides.
#pragma once

#include "engine/scene/geometry.h"

namespace cloudstep {

class Node;

// It hangs from that point of the parent, and is named "imgHand".
Node& addPointingHand(Node& parent, Vec2 position);

}  // namespace cloudstep
