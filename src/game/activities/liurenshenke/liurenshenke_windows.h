// The liurenshenke board: its window, its tasks and token exchange, a chest's rewards and what the pool still holds.
#pragma once

#include "game/base/goods.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_liurenshenke{"sys_liurenshenke"};
inline constexpr Window<> pop_liurenshenke_task{"pop_liurenshenke_task"};

struct LiurenChestArgs {
    bool isFinish = false;
    bool isComplete = false;
    GoodsAmounts rewards;
    std::int64_t targetNumber = 0;
    Callback<> sureCBK;
};
inline constexpr Window<LiurenChestArgs> pop_liurenshenke_reward{"pop_liurenshenke_reward"};

struct LiurenPoolArgs {
    GoodsAmounts goodsList;
};
inline constexpr Window<LiurenPoolArgs> pop_liurenshenke_all_rewards{"pop_liurenshenke_all_rewards"};

}  // namespace cloudstep
