// The reward centre.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> pop_reward{"pop_reward"};
inline constexpr Window<> pop_get_reward{"pop_get_reward"};

}  // namespace cloudstep
