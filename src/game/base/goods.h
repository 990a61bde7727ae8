// Amounts of goods and of attributes, as tables and windows hold them. The server's forms are in "pb/goods.h".
#pragma once

#include <cstdint>
#include <vector>

#include "game/base/ids.h"
#include "platform/row_reader.h"

namespace cloudstep {

struct Goods;

using Amount = std::int64_t;

// In a table: [goodsId, amount].
struct GoodsAmount {
    GoodsId goodsId;
    Amount amount = 0;

    bool operator==(const GoodsAmount&) const = default;
    void read(RowReader& r) {
        r("goodsId", goodsId);
        r("amount", amount);
    }
};
using GoodsAmounts = std::vector<GoodsAmount>;

GoodsAmounts toAmounts(const std::vector<Goods>& goods);
std::vector<Goods> toGoods(const GoodsAmounts& goods);
// One entry for each goods id, in the order first met.
GoodsAmounts mergeGoods(const GoodsAmounts& goods);
GoodsAmounts timesGoods(GoodsAmounts goods, Amount factor);

// In a table: [attrType, attrValue].
struct AttrPair {
    int attrType = 0;
    std::int64_t attrValue = 0;

    bool operator==(const AttrPair&) const = default;
    void read(RowReader& r) {
        r("attrType", attrType);
        r("attrValue", attrValue);
    }
};

// What each level within a range adds. In a table: [[from, to], [attrType, attrValue], ...].
struct LevelAttrs {
    int from = 0;
    int to = 0;
    std::vector<AttrPair> attrs;

    bool holds(std::int64_t level) const { return from <= level && level <= to; }
    void read(RowReader& r);
};

}  // namespace cloudstep
