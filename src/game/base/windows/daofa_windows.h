// The windows of daofa.
#pragma once

#include "pb/goods.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_daofa_main{"sys_daofa_main"};

struct DaofaArgs {
    ItemId itemId;
};
inline constexpr Window<DaofaArgs> unit_daofa_main_cell{"unit_daofa_main_cell"};
// The picker of what that daofa is to eat, and the dunwu of several levels at once.
inline constexpr Window<DaofaArgs> sys_daofa_exp{"sys_daofa_exp"};
inline constexpr Window<DaofaArgs> pop_daofa_once_stre{"pop_daofa_once_stre"};

struct JingyanResultArgs {
    GoodsId goodsId;
    DaofaData itemData;  // As it was before.
    DaofaData newData;
};
inline constexpr Window<JingyanResultArgs> pop_daofa_rfn_result{"pop_daofa_rfn_result"};

// The fragment raids, where daofa come from.
inline constexpr Window<> sys_canzhang{"sys_canzhang"};

// With `disPos` the daofa is shown in its slot, from where it can be taken off or changed.
struct DaofaSlotArgs {
    ItemId itemId;
    GridId disPos;
    int dfPos = 0;
};
inline constexpr Window<DaofaSlotArgs> sys_daofa_info{"sys_daofa_info"};
inline constexpr Window<DaofaSlotArgs> sys_daofa_change{"sys_daofa_change"};

// The upgrade screen pages over all worn daofa, or shows an unworn one alone. Sent as an update, it turns there.
struct DaofaUpgradeArgs {
    ItemId itemId;
    int opIndex = 1;  // 1 dunwu, 2 jingyan.
};
inline constexpr Window<DaofaUpgradeArgs> sys_daofa_strong_main{"sys_daofa_strong_main"};

}  // namespace cloudstep
