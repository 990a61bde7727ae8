// The windows of the meridians.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct MeridianArgs {
    LineupPlace index{1};
    ItemId itemId = {};       // Any disciple, in place of the one at `index`.
    bool isChongxue = false;  // Opens one node at once.
};
inline constexpr Window<MeridianArgs> sys_meridian_main{"sys_meridian_main"};

}  // namespace cloudstep
