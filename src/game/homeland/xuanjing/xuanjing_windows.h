// The homeland's windows.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_xuanjing{"sys_xuanjing"};
inline constexpr Window<> unit_xuanjing_map{"unit_xuanjing_map"};
inline constexpr Window<> unit_xuanjing_friend{"unit_xuanjing_friend"};

}  // namespace cloudstep
