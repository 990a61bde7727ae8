// Whether a player's taps on a widget reach it through the real hit-testing, or a window above its own, as the
// bubbles, the chat button or a side tab, takes them.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace cloudstep {

// Taps at the widget's centre, near its corners and at the middles of its sides, where a tile drawn as a diamond has
// its corners; points that a list clips out of sight are passed over. Names the first that one of the windows `above`
// takes first, and what of it takes the tap: "sys_disciple/btnCZ4 under pop_guild_red_pao/pnlPao11".
std::optional<std::string> tapTakenAbove(const Node& widget, std::initializer_list<std::string_view> above);
// The same for each of the widgets, which the stage holds as they are: what of them a window above takes, in their
// order, the stage looked at once for them all.
std::vector<std::string> tapsTakenAbove(const std::vector<const Node*>& widgets,
                                        std::initializer_list<std::string_view> above);

// What a player sees of a window: each widget that takes taps, but what lies under most of the game's window, as a
// background, and the lists themselves, whose rows are what is tapped; and with `texts`, each line of text too.
std::vector<const Node*> widgetsSeen(const Node& window, bool texts);

}  // namespace cloudstep
