// The group buy of the yoga mountain: its window and its score rewards.
#pragma once

#include "game/activities/activity/activity_config.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_yoga_mountain{"sys_yoga_mountain"};

struct YogaRewardArgs {
    SharedActRows data;  // The activity's rows; those from 1000 on are the score tiers.
    Amount nowGoal = 0;  // The buy score when the popup opened.
};
inline constexpr Window<YogaRewardArgs> pop_yoga_reward{"pop_yoga_reward"};

}  // namespace cloudstep
