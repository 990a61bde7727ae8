// The handbook: its hub, and a display for each kind of thing that can be collected.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_sanjie_atlas{"sys_sanjie_atlas"};
inline constexpr Window<> sys_daoyoupu_display{"sys_daoyoupu_display"};
inline constexpr Window<> sys_xinfapu_display{"sys_xinfapu_display"};
inline constexpr Window<> sys_daofapu_display{"sys_daofapu_display"};
inline constexpr Window<> sys_shenbingpu_display{"sys_shenbingpu_display"};
inline constexpr Window<> sys_fuwenpu_display{"sys_fuwenpu_display"};

struct PageBarArgs {
    int num = 4;
};
inline constexpr Window<PageBarArgs> unit_sanjiepu_menu_bar{"unit_sanjiepu_menu_bar"};

}  // namespace cloudstep
