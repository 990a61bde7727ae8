// Reads the screen as a player would.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cloudstep {

class Node;

// What the node itself spells out, without markup; empty for a node that is no text.
std::string ownText(const Node& node);

// The words of a picture drawn by the skin with a caption, as a button's name plate or a letter on its icon: what a
// player reads there as he reads a label. Real art has none that is known.
std::string captionOf(const Node& node);

// The texts of the node and of its visible descendants, a line each.
std::string shownText(const Node& node);

// What a player would frown at in windows seen together: a text that is cut off or lies over another, a caption cut by
// a clip, a button beyond the game window. What `letBe` picks, with all that it holds, is passed over: what the game
// keeps out of sight on purpose, as a battle's units that wait off the stage for their turn.
std::vector<std::string> layoutFaults(const std::vector<const Node*>& windows,
                                      const std::function<bool(const Node&)>& letBe = {});

}  // namespace cloudstep
