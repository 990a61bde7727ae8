// The windows of ghost catching.
#pragma once

#include "game/common/countdown/floating_countdown.h"
#include "ui/window.h"

namespace cloudstep {

struct GhostMainArgs {
    // Opened from the countdown while the homeland screen stood: closing goes back to it.
    bool isFromXuanjing = false;
};
inline constexpr Window<GhostMainArgs> sys_ghost_main{"sys_ghost_main"};
inline constexpr Window<FloatingCountdownArgs> pop_ghost_countdown{"pop_ghost_countdown"};
inline constexpr Window<> unit_ghost_targest{"unit_ghost_targest"};
inline constexpr Window<> sys_ghost_spectrum{"sys_ghost_spectrum"};
struct GhostRewardArgs {
    int id = 1;  // The spectrum, 1 to 4.
};
inline constexpr Window<GhostRewardArgs> pop_ghost_reward{"pop_ghost_reward"};
inline constexpr Window<> unit_ghost_win{"unit_ghost_win"};
inline constexpr Window<> unit_ghost_failure{"unit_ghost_failure"};
// The ghosts on the homeland map.
inline constexpr Window<> unit_xuanjing_ghosts{"unit_xuanjing_ghosts"};

}  // namespace cloudstep
