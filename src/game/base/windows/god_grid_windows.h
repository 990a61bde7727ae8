// The windows of the god grids.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct GodGridArgs {
    int index = 0;  // The god grid to show.
};
inline constexpr Window<GodGridArgs> sys_god_grid_main{"sys_god_grid_main"};
inline constexpr Window<GodGridArgs> sys_god_grid_info{"sys_god_grid_info"};
inline constexpr Window<> pop_god_grid_embattle{"pop_god_grid_embattle"};
struct GodGridFrameArgs {
    int index = 1;      // The tab: level-up, quality step, inlay, devour.
    int pageIndex = 1;  // The god grid.
};
inline constexpr Window<GodGridFrameArgs> sys_god_grid_frame{"sys_god_grid_frame"};
inline constexpr Window<GodGridArgs> unit_godgrid_tupo_view{"unit_godgrid_tupo_view"};
inline constexpr Window<GodGridArgs> pop_once_god_tupo{"pop_once_god_tupo"};
inline constexpr Window<GodGridArgs> unit_godgrid_breakup_view{"unit_godgrid_breakup_view"};
inline constexpr Window<GodGridArgs> unit_godgrid_fuyuan_view{"unit_godgrid_fuyuan_view"};
inline constexpr Window<GodGridArgs> unit_godgrid_tunshi_view{"unit_godgrid_tunshi_view"};
// The star elements held, their search and their exchange shop.
inline constexpr Window<> sys_godgrid_bag{"sys_godgrid_bag"};
inline constexpr Window<> sys_search_xianyuan{"sys_search_xianyuan"};
inline constexpr Window<> sys_godgrid_shop{"sys_godgrid_shop"};
// Sent to the workshop when a quality step is asked for: it holds still for a while.
struct GodGridClick {};

}  // namespace cloudstep
