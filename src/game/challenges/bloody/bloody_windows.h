// The ten-formations tower's windows and what they are told.
#pragma once

#include "game/base/goods.h"
#include "ui/view.h"
#include "ui/window.h"

namespace cloudstep {

// Asks for the day and opens the screen that fits it.
inline constexpr Window<> sys_bloody_main{"sys_bloody_main"};
// The screens of the run; exactly one stands, as the state says.
inline constexpr Window<> sys_bloody_battle{"sys_bloody_battle"};
inline constexpr Window<> sys_bloody_select{"sys_bloody_select"};
inline constexpr Window<> sys_bloody_guard{"sys_bloody_guard"};
// The bought attributes and stars left, in each of the screens.
inline constexpr Window<> unit_bloody_attr{"unit_bloody_attr"};

inline constexpr Window<> pop_bloody_win{"pop_bloody_win"};
inline constexpr Window<> unit_bloody_win{"unit_bloody_win"};
inline constexpr Window<> pop_bloody_failure{"pop_bloody_failure"};
inline constexpr Window<> pop_bloody_end{"pop_bloody_end"};

struct FiveRewardArgs {
    bool isClose = true;  // False when it opens over a screen that the routing just opened.
};
inline constexpr Window<FiveRewardArgs> pop_bloody_five_reward{"pop_bloody_five_reward"};
struct FirstClearArgs {
    GoodsAmounts goodsList;
};
inline constexpr Window<FirstClearArgs> pop_bloody_first_five{"pop_bloody_first_five"};

}  // namespace cloudstep
