// The windows of the elements trial.
#pragma once

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

struct TrialRewardArgs {
    GoodsAmounts data;
    int levelId = 0;
};

inline constexpr Window<> sys_tempering_main{"sys_tempering_main"};
inline constexpr Window<> pop_choice_difficulty{"pop_choice_difficulty"};
inline constexpr Window<TrialRewardArgs> pop_tempering_reward{"pop_tempering_reward"};

}  // namespace cloudstep
