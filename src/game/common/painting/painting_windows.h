// The presentations of disciples who have just joined.
#pragma once

#include "game/base/ids.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

struct SinglePaintingArgs {
    GoodsId goodsId{340002};
    Callback<> cb;  // Runs when the popup has closed.
};
inline constexpr Window<SinglePaintingArgs> pop_join_single_painting{"pop_join_single_painting"};

struct DoublePaintingArgs {
    GoodsId goodsId1{350026};
    GoodsId goodsId2{350025};
    Callback<> cb;
};
inline constexpr Window<DoublePaintingArgs> pop_join_double_painting{"pop_join_double_painting"};

}  // namespace cloudstep
