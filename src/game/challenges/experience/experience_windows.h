// The trial hall's two screens: the hall of ten rows and the ranking path that its first row leads to.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_experience{"sys_experience"};
inline constexpr Window<> sys_experience_qualify{"sys_experience_qualify"};

}  // namespace cloudstep
