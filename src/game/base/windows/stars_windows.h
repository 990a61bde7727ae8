// The train hole, where retreats pay out the xiuwei that the meridians spend.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_stars_floor{"sys_stars_floor"};

}  // namespace cloudstep
