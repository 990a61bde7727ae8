// Constants of the skill-show editor: its version, how its lists are cut, and the kinds of a stage's items.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cloudstep::battle_edit {

inline constexpr std::string_view VERSION = "1.70";
inline constexpr int MAIN_ITEM_COUNT_PER_COLUMN = 11;

// In the order of the item buttons of a stage.
enum class StageItem { roleCtrl, stageEnd, sound, resultOut, roleHide, shake, heti, effectCtrl, speed };
inline constexpr std::array<std::string_view, 9> STAGE_ITEM_TYPE = {
    "roleCtrl", "stageEnd", "sound", "resultOut", "roleHide", "shake", "heti", "effectCtrl", "speed"};

inline std::string_view itemKey(StageItem item) {
    return STAGE_ITEM_TYPE[static_cast<std::size_t>(item)];
}

inline std::optional<StageItem> itemByKey(std::string_view key) {
    for (std::size_t i = 0; i < STAGE_ITEM_TYPE.size(); ++i) {
        if (STAGE_ITEM_TYPE[i] == key) return static_cast<StageItem>(i);
    }
    return std::nullopt;
}

}  // namespace cloudstep::battle_edit
