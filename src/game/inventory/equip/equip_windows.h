// The windows of equipment.
#pragma once

#include "game/core/ids.h"
#include "game/inventory/equip/equip_const.h"
#include "ui/window.h"

namespace cloudstep {

// With `disPos` the piece is shown in its slot, from where it can be taken off or changed.
struct EquipSlotArgs {
    ItemId itemId;
    GridId disPos;
    int equPos = 0;
};
inline constexpr Window<EquipSlotArgs> sys_equip_info{"sys_equip_info"};
inline constexpr Window<EquipSlotArgs> sys_equip_change{"sys_equip_change"};

struct EquipUpgradeArgs {
    ItemId itemId;
    EquipPage opIndex = EquipPage::SHOW_STRENGTH;
};
inline constexpr Window<EquipUpgradeArgs> sys_equip_strong_main{"sys_equip_strong_main"};

struct StarReachedArgs {
    int starLv = 0;
    int upstarId = 0;
    int newStarLv = 0;
};
inline constexpr Window<StarReachedArgs> pop_equip_wake_upgrade{"pop_equip_wake_upgrade"};

// The masteries that a disciple's four pieces give.
struct MasterViewArgs {
    ItemId gridId;  // The disciple.
};
inline constexpr Window<MasterViewArgs> pop_master_view{"pop_master_view"};

}  // namespace cloudstep
