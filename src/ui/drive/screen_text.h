// Reads the screen as a player would.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cloudstep {

class Node;

// What the node itself spells out, without markup; empty for a node that is no text.
std::string ownText(const Node& node);

// The texts of the node and of its visible descendants, a line each.
std::string shownText(const Node& node);

// What a player would frown at in windows seen together: a text that is cut off or lies over another, a button
// beyond the game window. What `letBe` picks, with all that it holds, is passed over: what the game keeps out of sight
// on purpose, as a battle's units that wait off the stage for their turn.
std::vector<std::string> layoutFaults(const std::vector<const Node*>& windows,
                                      const std::function<bool(const Node&)>& letBe = {});

}  // namespace cloudstep
