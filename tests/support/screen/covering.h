// A look at what covers a picture, for the tour.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cloudstep {

class MirroredPictures;
class Node;

// What a player would frown at in the picture that `draw` takes: one drawing, such as the clouds of an opening,
// that lies over most of the game window and over most of the texts of the windows in sight.
std::optional<std::string> coveringFault(const std::vector<const Node*>& windows, const std::function<void()>& draw);

struct PictureFaults {
    // As coveringFault() says.
    std::optional<std::string> covering;
    // Each text of the windows a real part of whose letters a picture or a widget of its own window lies over, drawn
    // after it: neither the panel that it sits on, which is drawn before it, nor its own button's picture, nor what is
    // clear or faint where it lies, as the inside of a ring. Only the canvas of `pixels` shows where a picture is
    // clear; without it none is looked for. Each is named by the text's widget, as what it says may count down, and
    // its words stand in brackets.
    std::vector<std::string> hiddenTexts;
};
PictureFaults lookAtPicture(const std::vector<const Node*>& windows, const std::function<void()>& draw,
                            const MirroredPictures* pixels);

}  // namespace cloudstep
