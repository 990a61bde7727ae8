// The role's card and the windows behind it that no controller updates; the others are in role_windows.h.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> pop_main_msg{"pop_main_msg"};
inline constexpr Window<> pop_system_set{"pop_system_set"};
inline constexpr Window<> pop_change_sex{"pop_change_sex"};

}  // namespace cloudstep
