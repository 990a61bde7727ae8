// The Penglai realm's windows.
#pragma once

#include "ui/window.h"

namespace cloudstep {

// The way into the realm's modes, its shop and its ranking.
inline constexpr Window<> sys_penglaixianyu{"sys_penglaixianyu"};
// Goods for 阅历, and the realm's reward tasks.
inline constexpr Window<> sys_penglaixianyu_shop{"sys_penglaixianyu_shop"};
// The realm's score ranking and the rewards of its places.
inline constexpr Window<> pop_penglai_rank{"pop_penglai_rank"};

}  // namespace cloudstep
