// The buttons of the main screen, the bottom bar and the homeland map.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep::OpenConst {

struct KeyedButton {
    std::string_view key;
    std::string_view window;  // What it opens; empty for a button without a function.

    // With `window`, this is the button's gating pair.
    std::string widget() const { return "btn" + std::string(key); }
};

// The main screen's own buttons, and then those that the features added to its strips.
std::vector<KeyedButton> MainBtn();
bool hasMainButton(std::string_view key);
// Throws for a key that MainBtn lacks.
KeyedButton mainButton(std::string_view key);

// The rows of the main screen, as MainStrip counts them: the activity strip, the feature column, the "more" panel,
// the cultivation panel.
inline constexpr size_t kMainRows = 4;
// The keys of one row, counted from 0, in packing order.
std::vector<std::string_view> UpBtnPos(size_t row);

std::span<const KeyedButton> BottonBtn();
std::span<const KeyedButton> XuanJingBtn();
// The buildings that cannot be used on a visit to a friend's homeland.
std::span<const std::string_view> XuanJingFriend();

}  // namespace cloudstep::OpenConst
