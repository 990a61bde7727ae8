// Whose widget a tap on a widget of the screen takes: for the tour, which looks at every full screen on every shape.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

class Node;
class ViewBase;

// The window, or the part of one, that the node belongs to: the nearest that holds it.
const ViewBase* layerOf(const Node& node);

// A screen's background, a map that is dragged, or a panel that catches every tap: what no layer is said to cover.
bool liesUnderMostOf(const Node& node, const Rect& window);

// Each widget of these windows that takes taps, whose centre, a corner or the middle of a side a widget of another
// layer above it takes: the chat button at its place, a side tab or another window's part laid over the screen, a bar.
// A window that asks first, over the screen, is no such layer: the screen is not at rest under it. A widget that a
// panel of its own window hides, as a page raised over it, is none either: the player neither sees nor taps it there.
std::vector<std::string> layerTapFaults(const std::vector<const Node*>& windows);

// Each text of these windows, a label's or a rich text's, a part of whose letters the chat button lies over where it
// rests at the screen's edge: the player cannot read it there.
std::vector<std::string> chatButtonFaults(const std::vector<const Node*>& windows);

}  // namespace cloudstep
