// What a node is told about the one finger (or mouse button) that the stage follows.
#pragma once

#include "engine/scene/geometry.h"

namespace cloudstep {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are in stage (world) points.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start;

    Vec2 travel() const { return position - start; }
};

}  // namespace cloudstep
