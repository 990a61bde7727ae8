// The pages of the disciple detail screen, and the popups that they open.
#pragma once

#include <string_view>

#include "game/base/windows/disciple_windows.h"
#include "platform/lifetime.h"

namespace cloudstep {

struct DisciplePageArgs {
    ItemId itemId;
    bool isAnimation = false;
};
inline constexpr Window<DisciplePageArgs> unit_upgrade_view{"unit_upgrade_view"};
inline constexpr Window<DisciplePageArgs> unit_topo_view{"unit_topo_view"};
inline constexpr Window<DisciplePageArgs> unit_disciple_train{"unit_disciple_train"};
inline constexpr Window<DisciplePageArgs> unit_disciple_practice{"unit_disciple_practice"};
inline constexpr Window<DisciplePageArgs> unit_pill_view{"unit_pill_view"};

// To the detail screen ("upEffect"): the disciple shown has broken through.
struct DiscipleBrokeThrough {};
// To the pill page, which outlasts a change of disciple.
struct DiscipleSwitched {
    ItemId itemId;
};

inline constexpr Window<DiscipleArgs> pop_once_upgrade{"pop_once_upgrade"};

struct GrowthSuccessArgs {
    Item goodsInfo;  // As it was before the new level.
};
inline constexpr Window<GrowthSuccessArgs> pop_topo_view_success{"pop_topo_view_success"};
inline constexpr Window<GrowthSuccessArgs> pop_soulmaking_success{"pop_soulmaking_success"};

struct LeaveRefineArgs {
    Callback<bool> onAnswer;  // True to leave.
};
inline constexpr Window<LeaveRefineArgs> pop_lianhun_return_tips{"pop_lianhun_return_tips"};

inline constexpr Window<DiscipleArgs> pop_disciple_train{"pop_disciple_train"};
inline constexpr Window<DiscipleArgs> pop_disciple_auto_train{"pop_disciple_auto_train"};
// Takes the run as it stood when it ended.
inline constexpr Window<AutoTraining> pop_disciple_auto_train_result{"pop_disciple_auto_train_result"};

enum class PillUse { take = 1, obtain };
struct PillUseArgs {
    GoodsId goodsId;
    PillUse uiType = PillUse::take;
    ItemId discipleId;
    Callback<std::int64_t> cbk = {};  // Hears how many are about to be taken.
};
inline constexpr Window<PillUseArgs> pop_pill_use{"pop_pill_use"};
inline constexpr Window<DiscipleArgs> pop_pill_attribute{"pop_pill_attribute"};

}  // namespace cloudstep
