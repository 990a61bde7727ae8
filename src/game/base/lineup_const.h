// The lineup's sizes, and the images of its screens.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/base/ids.h"

namespace cloudstep {

// What the disciple picker fills: a grid, or a fate slot.
enum class AddTyped { typed1 = 1, typed2 };

namespace LineupConst {

inline constexpr int kGridCount = 7;
inline constexpr int kFateSlotCount = 6;
inline constexpr int kEquipSlotCount = 4;
inline constexpr int kDaofaSlotCount = 2;
inline constexpr int kRuneSlotCount = 6;
inline constexpr GridId kLeaderGrid{1};
inline constexpr LineupPlace kAidPlace{7};
inline constexpr BattlePosition kAidPosition{7};

// One for each button of the screen's strip; the eighth leads to the fates.
inline constexpr std::array PosOpenId{85, 86, 87, 88, 89, 90, 91, 92};
inline constexpr std::array YuanPosOpenId{93, 94, 95, 96, 97, 98};

struct Frames {
    std::string_view normal;
    std::string_view selected;
};

// By quality, from 1. Pass the names to imagePath().
inline constexpr std::array<Frames, 7> BtnPath{{{"zhenrong_0002", "zhenrong_0010"},
                                                {"zhenrong_0003", "zhenrong_0011"},
                                                {"zhenrong_0004", "zhenrong_0012"},
                                                {"zhenrong_0005", "zhenrong_0014"},
                                                {"zhenrong_0007", "zhenrong_0013"},
                                                {"zhenrong_0006", "zhenrong_0015"},
                                                {"zhenrong_0008", "zhenrong_0016"}}};
inline constexpr std::array<std::string_view, 6> RoleBtnPath{"zhenrong_0059", "zhenrong_0060", "zhenrong_0061",
                                                             "zhenrong_0064", "zhenrong_0065", "zhenrong_0066"};
inline constexpr std::array<std::string_view, 6> LvQualityPath{"zhenrong_0017", "zhenrong_0018", "zhenrong_0019",
                                                               "zhenrong_0029", "zhenrong_0030", "zhenrong_0058"};
inline constexpr std::array<std::string_view, 6> RoleLvQualityPath{"zhenrong_0067", "zhenrong_0070", "zhenrong_0071",
                                                                   "zhenrong_0072", "zhenrong_0073", "zhenrong_0074"};
inline constexpr Frames YuanfenBtnPath{"zhenrong_0008", "zhenrong_0016"};

inline std::string imagePath(std::string_view name) {
    return "res/csbimages/lineup/unpack/" + std::string(name) + ".png";
}

}  // namespace LineupConst

}  // namespace cloudstep
