// The recycling screen, its pages and lists, and the popups that confirm a resolve, a rebirth or a sale.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/roster/recycle/recycle_model.h"
#include "ui/window.h"

namespace cloudstep {

struct RecycleArgs {
    int index = 1;  // The tab, counted from 1: disciples, equipment, daofa, exclusive refining, runes.
};
inline constexpr Window<RecycleArgs> sys_recycle{"sys_recycle"};

// A page of the recycling screen. It plays its opening only the first time its tab is chosen.
struct RecyclePageArgs {
    bool firstShow = false;
};
inline constexpr Window<RecyclePageArgs> unit_recycle_disciple{"unit_recycle_disciple"};
inline constexpr Window<RecyclePageArgs> unit_recycle_equip{"unit_recycle_equip"};
inline constexpr Window<RecyclePageArgs> unit_recycle_kungfu{"unit_recycle_kungfu"};
inline constexpr Window<RecyclePageArgs> unit_recycle_exclusive_upgrade{"unit_recycle_exclusive_upgrade"};
inline constexpr Window<RecyclePageArgs> unit_recycle_energy{"unit_recycle_energy"};

// What the pages pick from. It answers through the model's UPDATE_SELECT.
struct RecycleChooseArgs {
    std::string titleStr;
    std::vector<ItemId> dataList;
    ChooseCellType cellType = ChooseCellType::DiscipleResolve;
    std::set<ItemId> selectedList;
};
inline constexpr Window<RecycleChooseArgs> sys_recycle_choose{"sys_recycle_choose"};

// Ticks every record of the chosen qualities. It answers through the model's UPDATE_SORT.
struct QualitySortArgs {
    std::vector<int> qualities;
};
inline constexpr Window<QualitySortArgs> pop_recycle_quality_sort{"pop_recycle_quality_sort"};

struct RecycleSaleArgs {
    int index = 1;  // Souls, equipment chips, exclusive chips.
    std::string titleStr = "选择魂魄";
    std::string tipsStr;
};
inline constexpr Window<RecycleSaleArgs> sys_recycle_sale{"sys_recycle_sale"};

struct TipSaleArgs {
    std::string contentStr;
    M_Recycle::Sale sendData;
};
inline constexpr Window<TipSaleArgs> pop_recycle_tip_sale{"pop_recycle_tip_sale"};

struct RecycleTipArgs {
    GoodsAmounts goodsList;
    RecycleRequest requestData;
    std::optional<ChooseCellType> type;
};
inline constexpr Window<RecycleTipArgs> pop_recycle_tip_rewards{"pop_recycle_tip_rewards"};

struct SecondConfirmArgs {
    Callback<> sureCbk;  // It closes the popup.
};
inline constexpr Window<SecondConfirmArgs> pop_recycle_second_confirm{"pop_recycle_second_confirm"};

// The options of a rebirth. Both answer through the model's events.
struct DiscipleOptionArgs {
    DiscipleOptions flagArr{};
};
struct EquipOptionArgs {
    bool debrisFlag = false;
};
inline constexpr Window<DiscipleOptionArgs> pop_recycle_option_disciple{"pop_recycle_option_disciple"};
inline constexpr Window<EquipOptionArgs> pop_recycle_option_equip{"pop_recycle_option_equip"};

}  // namespace cloudstep
