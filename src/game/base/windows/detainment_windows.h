// What the back key shows inside the game: what the player would miss by leaving now.
#pragma once

#include "pb/wanliuye.h"
#include "ui/window.h"

namespace cloudstep {

// It takes M_WanLiuYe::DetainData as an update.
inline constexpr Window<> pop_detainment_main{"pop_detainment_main"};
inline constexpr Window<M_WanLiuYe::DetainData> pop_detainment_task{"pop_detainment_task"};

}  // namespace cloudstep
