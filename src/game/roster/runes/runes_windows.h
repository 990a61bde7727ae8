// The windows of runes.
#pragma once

#include "game/core/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct RunesChooseArgs {
    GridId gridId;
    int slot = 1;
};
inline constexpr Window<RunesChooseArgs> sys_runes_choose{"sys_runes_choose"};

}  // namespace cloudstep
