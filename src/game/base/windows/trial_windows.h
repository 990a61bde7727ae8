// The windows of the elements trial.
#pragma once

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

struct TrialRewardArgs {
    GoodsAmounts data;
    int levelId = 0;
};

struct TrialArgs {
    int index = 0;  // The trial.
};

struct DifficultyDetailArgs {
    int index = 0;      // The difficulty less one, 0 to 5.
    int chapterId = 0;  // The trial.
};

inline constexpr Window<> sys_tempering_main{"sys_tempering_main"};
inline constexpr Window<TrialArgs> pop_choice_difficulty{"pop_choice_difficulty"};
inline constexpr Window<DifficultyDetailArgs> pop_diff_detailed{"pop_diff_detailed"};
inline constexpr Window<> unit_tempering_win{"unit_tempering_win"};
inline constexpr Window<TrialRewardArgs> pop_tempering_reward{"pop_tempering_reward"};

}  // namespace cloudstep
