// What a unit, its actions, its model and its head bar share.
#pragma once

#include <array>
#include <string_view>

namespace cloudstep::unit_const {

inline constexpr std::string_view HP_IMG = "res/images/battle/head/zhandou_0002.png";
inline constexpr std::string_view HPMID_IMG = "res/images/battle/head/zhandou_0001.png";
inline constexpr std::string_view HPBG_IMG = "res/images/battle/head/zhandou_0003.png";
inline constexpr std::string_view ZHENQI_IMG = "res/images/battle/head/zhandou_0021.png";
inline constexpr std::string_view ZHENQI_IMG_BG = "res/images/battle/head/zhandou_0022.png";
inline constexpr std::string_view ZHENQI_IMG_LOCK = "res/images/battle/head/zhandou_0023.png";
// The disabled picture is the background picture under a second name, so a new ZHENQI_IMG_BG
// changes both.
inline constexpr std::string_view ZHENQI_IMG_DISABLE = ZHENQI_IMG_BG;

inline constexpr int MAX_ZHENQI = 4;
// The values step by 20. Raising MAX_ZHENQI alone still compiles and gives the added entries an
// offset of 0.
inline constexpr std::array<float, MAX_ZHENQI> ZHENQI_OFFX{-38, -18, 2, 22};
// In points a second.
inline constexpr double MOVE_SPEED = 1000;

// UnitModel uses these as the z-orders of its children, so their sequence decides what covers
// what.
enum MODEL_NODE_ORDER { EFFECT_DOWN = 1, MODEL, UI, EFFECT_UP };

}  // namespace cloudstep::unit_const
