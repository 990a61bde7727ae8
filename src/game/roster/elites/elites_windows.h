// The window of the elite collection.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_permeating_elite{"sys_permeating_elite"};

}  // namespace cloudstep
