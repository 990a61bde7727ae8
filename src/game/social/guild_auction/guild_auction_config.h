// The table of the auction house's lots: the goods of a unit, its prices, its place in the list and its category.
#pragma once

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct AuctionItemRow {
    static constexpr auto table = "auction_item_config";

    int id = 0;
    GoodsId item;                 // the goods of one unit
    std::int64_t num = 1;         // goods per unit
    std::int64_t fixedPrice = 0;  // of one unit, in yuanbao
    std::int64_t starPrice = 0;   // the opening bid
    int order = 0;                // higher first
    int marknum = 0;              // the category: 1 to 4, 7 or 8

    void read(RowReader& r) {
        r("id", id);
        r("item", item);
        r.optional("num", num);
        r.optional("fixedPrice", fixedPrice);
        r.optional("starPrice", starPrice);
        r.optional("order", order);
        r.optional("marknum", marknum);
    }
};

}  // namespace cloudstep
