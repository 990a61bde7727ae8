// The popups that confirm a resolve or a rebirth.
#pragma once

#include "game/roster/recycle/recycle_model.h"
#include "ui/window.h"

namespace cloudstep {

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
