// The ranking board.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_ranking{"sys_ranking"};

}  // namespace cloudstep
