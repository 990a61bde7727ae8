// The bobbing hand that points the way forward between guides.
#pragma once

#include "engine/scene/geometry.h"

namespace cloudstep {

class Image;
class Node;

// It hangs from that point of the parent, and is named "imgHand".
Image& addPointingHand(Node& parent, Vec2 position);

}  // namespace cloudstep
