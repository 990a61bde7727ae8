// The alliance shop's window.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_guild_shop{"sys_guild_shop"};

}  // namespace cloudstep
