// The limited hub's pages of limited events.
#pragma once

#include "game/activities/activity/activity_config.h"
#include "ui/window.h"

namespace cloudstep {

// The page is told its activity, as every limited page is, and keeps to its own.
inline constexpr Window<int> unit_limit_login{"unit_limit_login"};

// The choice of one reward of a login day.
struct LoginChoiceArgs {
    ActivityConfRow data;
};
inline constexpr Window<LoginChoiceArgs> pop_login_choice{"pop_login_choice"};

}  // namespace cloudstep
