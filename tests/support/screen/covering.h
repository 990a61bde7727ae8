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
    // Each item of the windows, a list's row, a card, a slot or a tile of a few laid out alike, or a button, a real
    // part of whose opaque picture a later drawing of its own window lies over that is no part of it: another item,
    // or a text or a picture laid there from elsewhere in the window. Not the item's own parts, as a badge, a count
    // or a frame on its icon, nor what its holder sets beside it or on its face; nor what is faint, a line, an
    // effect, or on its way. Named by the item's widget and the drawing over it, with how much of it lies under it
    // in brackets.
    std::vector<std::string> hiddenItems;
};
PictureFaults lookAtPicture(const std::vector<const Node*>& windows, const std::function<void()>& draw,
                            const MirroredPictures* pixels);

}  // namespace cloudstep
