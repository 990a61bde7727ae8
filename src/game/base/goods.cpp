/*
 * Converts goods between the server's form and that of the tables, merges and multiplies amounts,
 * and reads level ranges of attributes.
 */
#include "game/base/goods.h"

#include <algorithm>

#include "pb/goods.h"

namespace cloudstep {

GoodsAmounts toAmounts(const std::vector<Goods>& goods) {
    GoodsAmounts amounts;
    for (const Goods& entry : goods) amounts.push_back({entry.goodsId, entry.count});
    return amounts;
}

std::vector<Goods> toGoods(const GoodsAmounts& goods) {
    std::vector<Goods> list;
    for (const GoodsAmount& entry : goods) list.push_back({.goodsId = entry.goodsId, .count = entry.amount});
    return list;
}

GoodsAmounts mergeGoods(const GoodsAmounts& goods) {
    GoodsAmounts merged;
    for (const GoodsAmount& entry : goods) {
        // A linear search keeps the order first met: amounts A 2, B 1, A 3 become A 5, B 1.
        const auto same = std::ranges::find(merged, entry.goodsId, &GoodsAmount::goodsId);
        if (same == merged.end()) {
            merged.push_back(entry);
        } else {
            same->amount += entry.amount;
        }
    }
    return merged;
}

GoodsAmounts timesGoods(GoodsAmounts goods, Amount factor) {
    for (GoodsAmount& entry : goods) entry.amount *= factor;
    return goods;
}

void LevelAttrs::read(RowReader& r) {
    // The first element is the range and the rest are pairs, hence the loop from 1: [[1, 10],
    // [201, 5]] gives levels 1 to 10 and one attribute.
    const Json& cell = r.json();
    from = decode<int>(cell[0][0]);
    to = decode<int>(cell[0][1]);
    for (size_t index = 1; index < cell.size(); ++index) attrs.push_back(decode<AttrPair>(cell[index]));
}

}  // namespace cloudstep
