// The node effects of the renderer in one place: frozen, grey, colour to grey and back, a scrolling texture and
// alpha masks. Each changes the node it is given and what it holds.
#pragma once

#include "engine/scene/node.h"

namespace cloudstep {

class Sprite;

namespace shader {

// An icy blue, a little greyed.
void createFrozen(Node& node);
void createGray(Node& node);
// From grey back to colour, or from colour to grey, over that many seconds.
void createGray2Color(Node& node, double seconds);
void createColor2Gray(Node& node, double seconds);
// The sprite's picture scrolls round once in `seconds`: along x for direction 0, along y otherwise.
void createUV(Sprite& sprite, double seconds, int direction);
// The node shows only through the alpha of `mask`, which must be one of its children; a mask moved by its own
// actions moves the cut with it.
void createAlpha(Node& node, Node& mask);
void createMoveAlpha(Node& node, Node& mask);

}  // namespace shader
}  // namespace cloudstep
