// The train hole's popups.
#pragma once

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

struct RushResultArgs {
    int trainType = 1;  // 1 a retreat begun, 2 a rush that succeeded, 3 one that failed.
};
inline constexpr Window<RushResultArgs> pop_rush_success{"pop_rush_success"};
// To sys_stars_floor: the result popup has gone; false after a failed rush.
struct RushResultShown {
    bool ok = false;
};

struct StarsRewardArgs {
    GoodsId goodsId;
    Amount count = 0;
    int index = 1;  // Its position among the comprehension rewards.
};
inline constexpr Window<StarsRewardArgs> pop_stars_reward{"pop_stars_reward"};

}  // namespace cloudstep
