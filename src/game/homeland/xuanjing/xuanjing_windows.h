// The homeland's windows.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_xuanjing{"sys_xuanjing"};

}  // namespace cloudstep
