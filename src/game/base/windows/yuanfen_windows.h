// The windows of fates.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct YuanFenArgs {
    LineupPlace index;
};
inline constexpr Window<YuanFenArgs> sys_yuanfen{"sys_yuanfen"};
// The fates of the disciple at that place, in full.
inline constexpr Window<YuanFenArgs> pop_lineup_yuanfen_details{"pop_lineup_yuanfen_details"};

}  // namespace cloudstep
