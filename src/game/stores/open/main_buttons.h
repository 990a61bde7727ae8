// The buttons of the main screen's strips, which each feature adds from its install():
//
//     addMainButton({.key = "BaoGuo", .window = "sys_bag_view", .text = "背包", .strip = MainStrip::features,
//                    .rank = 10});
//
// A strip shows its buttons by rank, lowest first, and those of one rank in the order they were added; the shown ones
// close up into its first places, and the strip has a place for every button. The features' ranks step by 10, so that
// a new button finds room between any two. The button is the widget "btn" + key of sys_main, drawn as
// res/csbimages/main/entry/<key>.png; the row of main_jump_conf with that widget and window gates it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

// The activity strip at the top, the feature dock at the bottom, the "more" panel and the cultivation panel.
enum class MainStrip { activities, features, more, cultivation };

struct MainButton {
    std::string_view key;
    std::string_view window;  // What it opens; empty for a button without a function.
    std::string_view text;    // Its caption.
    MainStrip strip = MainStrip::activities;
    int rank = 0;
};

void addMainButton(const MainButton& button);

// The buttons of a strip in their order.
std::vector<MainButton> mainStrip(MainStrip strip);
// Null for a key that no feature added.
const MainButton* findMainButton(std::string_view key);

}  // namespace cloudstep
