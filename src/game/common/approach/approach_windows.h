// The popup that lists where a goods can be got.
#pragma once

#include "game/core/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct ItemApproachArgs {
    GoodsId goodsId;
};
inline constexpr Window<ItemApproachArgs> pop_item_approach{"pop_item_approach"};

}  // namespace cloudstep
