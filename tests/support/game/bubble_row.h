// Where a full row of bubbles rests on the full screen on top, and whose taps it takes there: for the tour, which
// looks at every full screen on every shape.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

// The most bubbles that one player holds at once: every tag that a feature raises but the alliance's invitation,
// which comes only to a player without an alliance, whose own bubbles it would stand beside.
inline constexpr int kFullBubbleRow = 10;

struct BubbleRowCover {
    Rect row;
    // The widgets under the row that would take a tap, as "window/name".
    std::vector<std::string> covered;
    // The fewest that a row anywhere in the band where bubbles may rest covers, and the first place where it does.
    size_t least = 0;
    Rect leastAt;
    bool leavesTheWindow = false;
    bool overTheTitle = false;
};

// Makes the bubble layer if no bubble has yet.
BubbleRowCover bubbleRowCover();

// A full row at the home of the screen on top that leaves the game window, lies over the screen's title, or covers
// more widgets that take taps than it would elsewhere: none, unless every place of the screen has some.
std::optional<std::string> bubbleRowFault();

}  // namespace cloudstep
