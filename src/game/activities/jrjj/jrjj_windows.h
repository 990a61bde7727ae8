// The festival retreats: the retreat window, its exchange and recharge popup, the result of a retreat and the goods
// lists of its chests and its draws.
#pragma once

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_limit_jrjj{"sys_limit_jrjj"};
inline constexpr Window<> pop_limit_jrjj{"pop_limit_jrjj"};
inline constexpr Window<> pop_limit_jrjj_qingxiu{"pop_limit_jrjj_qingxiu"};
inline constexpr Window<> pop_limit_jrjj_reward{"pop_limit_jrjj_reward"};

struct JrjjPreviewArgs {
    GoodsAmounts goodsList;
};
inline constexpr Window<JrjjPreviewArgs> pop_limit_jrjj_preview{"pop_limit_jrjj_preview"};

}  // namespace cloudstep
