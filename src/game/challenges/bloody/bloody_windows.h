// The ten-formations tower's windows and what they are told.
#pragma once

#include <optional>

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

// The chapter rewards that came with a run's start, and their claim.
inline constexpr Window<> pop_bloody_honoraria{"pop_bloody_honoraria"};
// What the first clear of a stage will give.
struct RewardPreviewArgs {
    GoodsAmounts goodsList;
    int levelId = 0;
};
inline constexpr Window<RewardPreviewArgs> pop_reward_preview{"pop_reward_preview"};

// Yesterday's ranking with the rewards of each place, and what the role earned by it with the claim.
inline constexpr Window<> pop_bloody_yesterday_rank{"pop_bloody_yesterday_rank"};
inline constexpr Window<> pop_bloody_get_reward{"pop_bloody_get_reward"};

// The tower's functions and what unlocks each; the notice of one just unlocked.
inline constexpr Window<> pop_bloody_brave{"pop_bloody_brave"};
struct SkipOpenArgs {
    int id = 0;                  // A tower function.
    std::optional<int> vipLv{};  // When the role's VIP level unlocked it.
};
inline constexpr Window<SkipOpenArgs> pop_skip_open{"pop_skip_open"};

// The exchange of the tower's currency for equipment, and the tower's shop rewards.
inline constexpr Window<> sys_bloody_equip{"sys_bloody_equip"};

}  // namespace cloudstep
