// The slots, limits and pages of equipment. What its screens list is EquipSelection, in bag_const.h.
#pragma once

#include <string_view>

namespace cloudstep {

// The pages of the upgrade screen.
enum class EquipPage { SHOW_STRENGTH = 1, SHOW_REFINE, SHOW_UP_STAR };

namespace EquipConst {

inline constexpr int REFINE_MAX_LEVEL = 50;

// The slots of a lineup grid.
enum equipPos : int { Weapon = 1, Ornament, Hat, Cloth };

// The goods sub type that fits a slot.
constexpr int equipSubType(int slot) {
    return slot;
}

// The attribute that strengthening raises.
constexpr int equipBaseAttrKey(int subType) {
    if (subType == Hat) return 203;
    return subType == Cloth ? 202 : 201;
}

// The up-star group of a sub type.
constexpr int EquipStarGroundId(int subType) {
    return 100 + subType;
}

namespace SingleTopbarImagePath {
inline constexpr std::string_view QiLing = "res/csbimages/equip/qiling_0002.png";
}

}  // namespace EquipConst

}  // namespace cloudstep
