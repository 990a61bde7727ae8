// The motions with which windows and their lists come in.
#pragma once

#include "engine/scene/geometry.h"
#include "ui/view_conf.h"

namespace cloudstep {

class Node;

// The moves end at `rest`, the place where the window manager put the layout.
void doOpenAction(Node& layout, VC::OpenAction action, Vec2 rest);

// Fades the first `count` rows of a list in, one after the other.
void runListAction(Node& list, int count);

}  // namespace cloudstep
