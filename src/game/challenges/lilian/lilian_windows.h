// The trials hub's window.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_lilian{"sys_lilian"};

}  // namespace cloudstep
