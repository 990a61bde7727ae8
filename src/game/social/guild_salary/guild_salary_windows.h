// The alliance salary's windows: the salary screen and the claim of the last period's salary.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_guild_fenglu{"sys_guild_fenglu"};
inline constexpr Window<> pop_guild_fenglu_receive{"pop_guild_fenglu_receive"};

}  // namespace cloudstep
