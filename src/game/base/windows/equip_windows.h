// The windows of equipment.
#pragma once

#include "game/base/equip_const.h"
#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_equip_main{"sys_equip_main"};

// A piece, or a record of chips.
struct EquipArgs {
    ItemId itemId;
};
inline constexpr Window<EquipArgs> unit_equip_main_cell{"unit_equip_main_cell"};

// With `disPos` the piece is shown in its slot, from where it can be taken off or changed.
struct EquipSlotArgs {
    ItemId itemId;
    GridId disPos;
    int equPos = 0;
};
inline constexpr Window<EquipSlotArgs> sys_equip_info{"sys_equip_info"};
inline constexpr Window<EquipSlotArgs> sys_equip_change{"sys_equip_change"};

// The upgrade screen pages over all worn pieces, or shows an unworn one alone. Sent as an update, it turns there.
struct EquipUpgradeArgs {
    ItemId itemId;
    EquipPage opIndex = EquipPage::SHOW_STRENGTH;
};
inline constexpr Window<EquipUpgradeArgs> sys_equip_strong_main{"sys_equip_strong_main"};

// The screen's pages. It sends them the same again whenever the piece or its record changes.
struct EquipPageArgs {
    bool isAction = false;  // Slides in when it is made.
    ItemId itemId;
};
inline constexpr Window<EquipPageArgs> unit_equip_strong{"unit_equip_strong"};
inline constexpr Window<EquipPageArgs> unit_equip_refine{"unit_equip_refine"};
inline constexpr Window<EquipPageArgs> unit_equip_wake{"unit_equip_wake"};

inline constexpr Window<EquipArgs> pop_once_refine{"pop_once_refine"};
inline constexpr Window<EquipArgs> pop_equip_wake_onekey{"pop_equip_wake_onekey"};

// The exchange of chips for up-star material, and the choice that sends it this update.
struct ChipsChosen {
    GoodsAmounts goodsList;
};
inline constexpr Window<> pop_equip_wake_gain{"pop_equip_wake_gain"};
inline constexpr Window<> pop_equip_wake_choose{"pop_equip_wake_choose"};

struct ChipPathArgs {
    enum class Page { chip, equip };

    GoodsId goodsId;  // Of the chip.
    Page equipOrChip = Page::chip;
};
inline constexpr Window<ChipPathArgs> pop_chip_path{"pop_chip_path"};
inline constexpr Window<ChipPathArgs> pop_get_equip_path{"pop_get_equip_path"};

struct StarReachedArgs {
    int starLv = 0;
    int upstarId = 0;
    int newStarLv = 0;
};
inline constexpr Window<StarReachedArgs> pop_equip_wake_upgrade{"pop_equip_wake_upgrade"};

// The masteries that a disciple's equipment and daofa give.
struct MasterViewArgs {
    ItemId gridId;      // The disciple.
    int pageIndex = 1;  // The track.
};
inline constexpr Window<MasterViewArgs> pop_master_view{"pop_master_view"};

}  // namespace cloudstep
