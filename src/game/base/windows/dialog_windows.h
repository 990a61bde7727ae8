// The dialogs that ask for a confirmation or an acknowledgement. A button closes its dialog, then runs its callback.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

enum class DialogButtons { None, One, Two, Three };

struct DialogArgs {
    std::string desc;  // Rich-text markup.
    std::string title = "系统提示";
    std::vector<std::string> btnStr;  // From left to right; a single caption serves every button.
    Callback<> cb1;                   // The buttons from left to right: of two, cb1 cancels and cb2 confirms.
    Callback<> cb2;
    Callback<> cb3;
    std::optional<DialogButtons> btnShowType;  // By default what the window's name says.
    bool isClose = false;                      // Shows the corner button.
    bool isMask = false;                       // A tap beside the dialog closes it.
    std::string desc2;
    std::optional<float> textWidth;  // 0 never wraps.
    std::optional<Size> size;
    std::optional<Color> fontColor;
    std::optional<int> fontSize;
    float space = 5;
    std::vector<int> btnFontSize;
    std::string btnTexture;  // For the left button.
};

// An update: restyles the button at `index`, counted from 1 among those shown.
struct SetBtnImage {
    int index = 1;
    std::string path = "res/csbimages/common/tongyong_0019.png";
    Color color = Color::white;
};

inline constexpr Window<DialogArgs> pop_one_btn{"pop_one_btn"};
inline constexpr Window<DialogArgs> pop_two_btn{"pop_two_btn"};
inline constexpr Window<DialogArgs> pop_three_btn{"pop_three_btn"};
inline constexpr Window<DialogArgs> pop_exit_game{"pop_exit_game"};
inline constexpr Window<DialogArgs> pop_update_notice{"pop_update_notice"};
inline constexpr Window<DialogArgs> pop_reconnect{"pop_reconnect"};

}  // namespace cloudstep
