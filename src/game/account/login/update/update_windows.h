// The screens that stand before the login.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_unpack{"sys_unpack"};
inline constexpr Window<> sys_update{"sys_update"};

}  // namespace cloudstep
