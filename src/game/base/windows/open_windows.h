// The windows that announce a new level and the systems to come.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> pop_system_open{"pop_system_open"};
inline constexpr Window<> pop_xiao_shi{"pop_xiao_shi"};

}  // namespace cloudstep
