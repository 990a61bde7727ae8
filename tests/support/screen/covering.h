// A look at what covers a picture, for the tour.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cloudstep {

class Node;

// What a player would frown at in the picture that `draw` takes: one drawing, such as the clouds of an opening,
// that lies over most of the game window and over most of the texts of the windows in sight.
std::optional<std::string> coveringFault(const std::vector<const Node*>& windows, const std::function<void()>& draw);

}  // namespace cloudstep
