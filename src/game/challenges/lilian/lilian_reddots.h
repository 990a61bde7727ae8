// The badges of the trials hub's entries. Each mode adds the rule that answers whether its entry shows a dot:
//
//     addLilianRd(3, [] { return bloodyRd(); });
//
// The place is the mode's number in the hub, counted from 1; the entry's node is LilianRedDotCfg at that place.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace cloudstep {

void addLilianRd(int position, std::function<bool()> rule);
// The hub's question: the rule of that place, run. Without a place (the start-up pass) only the fragment raids' rule
// runs. The debate's place and any other answer false and run nothing.
bool lilianRd(std::optional<int> index = {});

// Whether the system behind the hub's button of that place, in the mode's main window, is open: a mode's rule does
// nothing while it is closed.
bool lilianModeOpen(int position, std::string_view mainWindow);

// The entry node of a place of the hub.
int lilianEntryDot(int position);

// A mark that a mode's rule keeps on its entry node for the rest of the run: absent, or its value.
std::optional<int> entryMark(int position, std::string_view name);
void setEntryMark(int position, std::string_view name, int value);

void installLilianRedDots();

}  // namespace cloudstep
