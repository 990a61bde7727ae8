/*
 * Chooses the popup by the number of goods; a server's list is first turned into amounts and then
 * takes the same way.
 */
#include "game/base/windows/reward_windows.h"

#include "pb/goods.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void showGoodsGained(const GoodsAmounts& goods) {
    if (goods.size() == 1) {
        viewMgr().showUI(pop_tips_goods, {.goodsId = goods.front().goodsId, .amount = goods.front().amount});
    } else if (!goods.empty()) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
    }
}

void showGoodsGained(const std::vector<Goods>& goods) {
    GoodsAmounts amounts = toAmounts(goods);
    // compdCount, where set, replaces the count, but only for a lone entry.
    if (goods.size() == 1) amounts.front().amount = goods.front().compdCount.orElse(goods.front().count);
    showGoodsGained(amounts);
}

}  // namespace cloudstep
