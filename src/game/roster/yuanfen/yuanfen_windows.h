// The windows of fates.
#pragma once

#include "game/core/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct YuanFenArgs {
    LineupPlace index;
};
inline constexpr Window<YuanFenArgs> sys_yuanfen{"sys_yuanfen"};

}  // namespace cloudstep
