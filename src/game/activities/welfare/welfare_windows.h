// The daily hub's pages of daily welfare.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> unit_daily_lvreward{"unit_daily_lvreward"};
inline constexpr Window<> unit_find_back_reward{"unit_find_back_reward"};

}  // namespace cloudstep
