// The battle window. What reaches it is in game/battle/battle_updates.h.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_battle{"sys_battle"};

}  // namespace cloudstep
