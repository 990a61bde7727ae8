// The tables of the soul shop: its prices, what it may offer, what a refresh costs and what it can remind of.
#pragma once

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

// The price of one piece, by an entry's sell type.
struct GoodsSellRow {
    static constexpr auto table = "goods_sell";

    GoodsId id;
    GoodsAmount sellType1;
    GoodsAmount sellType2;

    void read(RowReader& r) {
        r("goodsId", id);
        // The card shop's goods are priced in its own columns.
        r.optional("sellType1", sellType1);
        r.optional("sellType2", sellType2);
    }
};

struct RefreshShopRow {
    static constexpr auto table = "refresh_shop_conf";

    int id = 0;
    GoodsAmount firstConsume;  // The token that pays for a refresh,
    GoodsAmount secConsume;    // and the currency that does otherwise.
    NumberType consumeNumberId{};
    NumberType freeNumberId{};

    void read(RowReader& r) {
        r("id", id);
        r("firstConsume", firstConsume);
        r("secConsume", secConsume);
        r("consumeNumberId", consumeNumberId);
        r("freeNumberId", freeNumberId);
    }
};

struct RefreshGoodsRow {
    static constexpr auto table = "refresh_goods_conf";

    int id = 0;
    GoodsId goodsId;
    Amount count = 1;
    int isShowLabel = 0;  // 1: recommended.

    void read(RowReader& r) {
        r("id", id);
        r("goodsId", goodsId);
        r.optional("count", count);
        r.optional("isShowLabel", isShowLabel);
    }
};

// Numbered from 1. The last row is the box from which any of the best souls may be chosen.
struct ShowGoodsRow {
    static constexpr auto table = "show_goods_conf";

    int id = 0;
    GoodsId goodsId;

    void read(RowReader& r) {
        r("id", id);
        r("goodsId", goodsId);
    }
};

}  // namespace cloudstep
