// The windows of the kill-star boss.
#pragma once

#include "game/common/countdown/floating_countdown.h"
#include "ui/window.h"

namespace cloudstep {

struct KillstarMainArgs {
    // Opened while the homeland screen stood: closing goes back to it.
    bool isFromXuanjing = false;
};
inline constexpr Window<KillstarMainArgs> sys_killstar_main{"sys_killstar_main"};
inline constexpr Window<> pop_killstar_hurt_rank{"pop_killstar_hurt_rank"};
inline constexpr Window<FloatingCountdownArgs> pop_killstar_countdown{"pop_killstar_countdown"};
inline constexpr Window<> unit_xuanjing_killstar{"unit_xuanjing_killstar"};
inline constexpr Window<> unit_killstar_win{"unit_killstar_win"};
// The boss on the homeland map.
inline constexpr Window<> unit_xuanjing_boss{"unit_xuanjing_boss"};

// To sys_killstar_main's rank popup: read the record again.
struct KillstarRankInit {};

}  // namespace cloudstep
