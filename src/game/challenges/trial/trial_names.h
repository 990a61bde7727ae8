// The names of the trial's six difficulties.
#pragma once

#include <string_view>

namespace cloudstep {

// "简单" to "轮回" for 1 to 6; empty outside them.
inline std::string_view difficultyName(int quality) {
    constexpr std::string_view kNames[]{"简单", "普通", "困难", "精英", "噩梦", "轮回"};
    return quality >= 1 && quality <= 6 ? kNames[quality - 1] : std::string_view();
}

}  // namespace cloudstep
