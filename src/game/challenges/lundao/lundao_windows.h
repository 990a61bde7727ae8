// The camp debate's window.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_lundao_main{"sys_lundao_main"};

}  // namespace cloudstep
