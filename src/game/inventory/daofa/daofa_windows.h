// The windows of daofa, and the updates that the controller sends the upgrade screen.
#pragma once

#include "pb/goods.h"
#include "ui/window.h"

namespace cloudstep {

// With `disPos` the daofa is shown in its slot, from where it can be taken off or changed.
struct DaofaSlotArgs {
    ItemId itemId;
    GridId disPos;
    int dfPos = 0;
};
inline constexpr Window<DaofaSlotArgs> sys_daofa_info{"sys_daofa_info"};
inline constexpr Window<DaofaSlotArgs> sys_daofa_change{"sys_daofa_change"};

struct DaofaUpgradeArgs {
    ItemId itemId;
    int opIndex = 1;  // 1 dunwu, 2 jingyan.
};
inline constexpr Window<DaofaUpgradeArgs> sys_daofa_strong_main{"sys_daofa_strong_main"};

// "daofadunwu": materials were eaten, and the record has not taken `newData` yet. A screen that plays its animation
// first calls DaofaCtrl::holdDunwu() from its handler, and finishDunwu() afterwards.
struct DaofaDunwu {
    ItemId itemId;
    DaofaData newData;
};

// "daofajingyan": the record takes `newData` right after the screen has heard of it.
struct DaofaJingyan {
    ItemId itemId;
    DaofaData newData;
};

}  // namespace cloudstep
