// The stall's table: the goods that a homeland's stall may list, with their picker tab, unit price and most units.
#pragma once

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct TradePriceRow {
    static constexpr auto table = "xj_trade_price";

    GoodsId id;
    // The picker's tab: 1 disciples, 2 recipes, 3 special, 4 ordinary.
    int itemType = 4;
    Amount price = 0;
    GoodsId resourceId;
    Amount maxNum = 1;

    void read(RowReader& r) {
        r("id", id);
        r("itemType", itemType);
        r("price", price);
        r("resourceId", resourceId);
        r("maxNum", maxNum);
    }
};

}  // namespace cloudstep
