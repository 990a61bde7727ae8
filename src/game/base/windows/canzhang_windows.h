// The windows of the daofa fragment raids.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

// The details of a kind of daofa.
inline constexpr Window<GoodsId> pop_canzhang_msg{"pop_canzhang_msg"};

}  // namespace cloudstep
