// Where a full row of bubbles rests on the full screen on top, and whose taps it takes there: for the tour, which
// looks at every full screen on every shape.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

class Node;

// The most bubbles that one player holds at once: every tag that a feature raises but the alliance's invitation,
// which comes only to a player without an alliance, whose own bubbles it would stand beside.
inline constexpr std::array<std::string_view, 10> kFullBubbleRowTags{
    "hongbao",      "xiqi",     "lingfu",          "ziweigong",    "siliao",
    "xwmbInvition", "xwmbOpen", "kuileishanzhang", "lingtianHelp", "direct"};
inline constexpr int kFullBubbleRow = kFullBubbleRowTags.size();

class BubbleLayer;

// Raises a bubble of each of those tags straight onto the layer, whatever their gates say: where the row rests is in
// question, not who may keep it.
BubbleLayer& raiseFullBubbleRow();

struct BubbleRowCover {
    Rect row;
    // The widgets that would take a tap under the row, as "window/name".
    std::vector<std::string> covered;
    // The texts that the player reads under the row, but a button's label and a list's: each named "window/name" by
    // the nearest name it or what holds it has, with what it says.
    struct Text {
        std::string name;
        std::string words;
    };
    std::vector<Text> texts;
    // The pictures of items and heads, named as the texts are, and the units of a battle's stage, by their names and
    // as "the name and bars of" them.
    std::vector<std::string> pictures;
    std::vector<std::string> units;
    // The lists whose texts or widgets that take taps can come under the row as they scroll or a row of them opens.
    std::vector<std::string> lists;
    // The fewest of both that a row anywhere in the band where bubbles may rest covers, and the first place where it
    // does.
    size_t least = 0;
    Rect leastAt;
    bool leavesTheWindow = false;
    // The screen's title and the lines that read as part of it, that the row lies over.
    std::vector<std::string> overTheTitle;
};

// The lines that a player reads as the title of the screen, whatever their names: the topmost line of a heading's
// size as it is drawn, a label or a rich text, in its top band, the topmost picture that stands alone in the middle of
// that band and is shaped as a title's plate, wide and short (its text names the picture), and the lines of words that
// stand alone in the middle of that band, as a chapter's progress under its name; a list's rows, a button's label and a
// picture that takes taps are none.
struct TitleLine {
    std::string text;
    Rect box;
};
std::vector<TitleLine> titleLines(const Node& screen);

// Makes the bubble layer if no bubble has yet.
BubbleRowCover bubbleRowCover();

// A full row at the home of the screen on top that leaves the game window, lies over the screen's title or another of
// its texts, the picture of an item or a head, or a unit of a battle's stage, its name or its bars, covers a widget
// that takes taps or lies where a list's rows come: a fault each, where the row stands in brackets.
std::vector<std::string> bubbleRowFaults();

// Where a new bubble lands on the full screen on top, in the window's points, once a bubble has made the layer.
std::optional<Vec2> bubbleHome();

// The units of a battle's stage, their names and their bars, that a full row at its home lies over, once a bubble has
// made the layer: light enough for every frame of a battle.
std::vector<std::string> bubbleRowOverUnits();

}  // namespace cloudstep
