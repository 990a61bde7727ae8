// The buttons of the main screen's strips, which each feature adds from its install():
//
//     addMainButton({.key = "BaoGuo", .window = "sys_bag_view", .text = "背包", .strip = MainStrip::features,
//                    .rank = 10});
//
// A strip shows its buttons by rank, lowest first, and those of one rank in the order they were added; the shown ones
// close up into its first places, and the strip has a place for every button. The features' ranks step by 10, so that
// a new button finds room between any two. The button is the widget "btn" + key of sys_main, drawn as
// res/csbimages/main/entry/<key>.png by a line of the feature's own skin; the row of main_jump_conf with that widget
// and window gates it.
//
// A button states its own conditions beside that row: `open` what else its system needs to count as open (a running
// activity), `shown` whether it shows while open, `shownUntil` the button whose opening takes its place, and a timed
// event's strip button its `twin` in the "more" panel, which is open with it and shows while it does not:
//
//     addMainButton({.key = "Ghost1", ..., .open = ghostsRunning, .shown = ghostsRunning, .twin = "Ghost2"});
//
// The activities' buttons ask whether theirs runs with limitedRunning<ActId> (activities/activity/activity_buttons.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

// The activity strip at the top, the feature dock at the bottom, the "more" panel and the cultivation panel.
enum class MainStrip { activities, features, more, cultivation };

using MainCondition = bool (*)();

struct MainButton {
    std::string_view key;
    std::string_view window;  // What it opens; empty for a button without a function.
    std::string_view text;    // Its caption.
    MainStrip strip = MainStrip::activities;
    int rank = 0;
    MainCondition open = nullptr;   // Beside the server's word; none when null.
    MainCondition shown = nullptr;  // While open; always when null.
    // The key of a main-screen or bottom-bar button that takes this one's place once its system is open.
    std::string_view shownUntil;
    std::string_view twin;  // The key of the twin; open while `open` holds, shown while it does not.
};

void addMainButton(const MainButton& button);

// The buttons of a strip in their order.
std::vector<MainButton> mainStrip(MainStrip strip);
// Null for a key that no feature added.
const MainButton* findMainButton(std::string_view key);

}  // namespace cloudstep
