// The popups that show goods just gained.
#pragma once

#include <vector>

#include "game/core/goods.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

struct TipsGoodsArgs {
    GoodsId goodsId;
    Amount amount = 0;
    bool ignoreDesc = false;  // The cell cannot be tapped.
    Callback<> cb;            // Runs when the popup has closed.
};

struct TipsGoodsListArgs {
    GoodsAmounts goodsList;
    GoodsAmounts extraGoods;
    bool ignoreDesc = false;
    bool isMergeSameGoods = false;
    Callback<> cb;
};

inline constexpr Window<TipsGoodsArgs> pop_tips_goods{"pop_tips_goods"};
inline constexpr Window<TipsGoodsListArgs> pop_tips_goods_list{"pop_tips_goods_list"};

// The first popup for one goods, the second for several, and none for none.
void showGoodsGained(const GoodsAmounts& goods);
// The same for a server's list, whose lone entry may carry the amount to show as `compdCount`.
void showGoodsGained(const std::vector<Goods>& goods);

}  // namespace cloudstep
