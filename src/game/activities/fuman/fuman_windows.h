// The fuman celebration: its window of four tabs and its description popup.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_limit_fuman{"sys_limit_fuman"};
inline constexpr Window<> pop_limit_fuman{"pop_limit_fuman"};

}  // namespace cloudstep
