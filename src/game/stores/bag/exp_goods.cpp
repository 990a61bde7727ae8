/*
 * Converts between experience and goods by each kind's `param1`, which expOfOne requires to be
 * positive, so the divisions here cannot be by zero.
 */
#include "game/stores/bag/exp_goods.h"

#include <algorithm>

#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

Amount expOfOne(GoodsId goodsId) {
    const Amount exp = config<GoodsRow>().at(goodsId).param1;
    if (exp <= 0) fail("goods {} gives no experience", goodsId);
    return exp;
}

}  // namespace

Amount heldExp(const std::vector<GoodsId>& family) {
    Amount total = 0;
    for (const GoodsId goodsId : family) total += model<BagModel>().getGoodsCountById(goodsId) * expOfOne(goodsId);
    return total;
}

GoodsAmounts planExpGoods(const std::vector<GoodsId>& family, Amount needed) {
    GoodsAmounts plan;
    for (const GoodsId goodsId : family) {
        const Amount each = expOfOne(goodsId);
        // Rounds up, so the last kind may overshoot. For worths 10 and 50 with 4 and 5 held, 130
        // takes 4 and then 2, leaving -10, which max turns into 0 for later kinds.
        const Amount wanted = (std::max<Amount>(needed, 0) + each - 1) / each;
        const Amount count = std::min(wanted, model<BagModel>().getGoodsCountById(goodsId));
        plan.push_back({goodsId, count});
        needed -= count * each;
    }
    return plan;
}

GoodsAmounts expAsGoods(const std::vector<GoodsId>& family, Amount exp) {
    GoodsAmounts goods;
    for (auto kind = family.rbegin(); kind != family.rend(); ++kind) {
        const Amount each = expOfOne(*kind);
        // With worths 10 and 50, 137 gives two of 50 and three of 10; the last 7 is dropped.
        if (exp < each) continue;
        goods.push_back({*kind, exp / each});
        exp %= each;
    }
    return goods;
}

}  // namespace cloudstep
