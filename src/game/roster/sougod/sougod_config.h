// What each kind of draw costs and brings.
#pragma once

#include <optional>
#include <string>

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "game/base/sougod_kind.h"
#include "runtime/config.h"

namespace cloudstep {

struct SearchGodRow {
    static constexpr auto table = "search_god_conf";

    SOUGODID id{};
    NumberType freeNumberId{};    // The play counter of its free single draws.
    GoodsAmount subscription;     // The tickets of a single draw.
    GoodsAmount tenSubscription;  // The tickets of a ten-draw.
    GoodsAmount oneCost;          // The high search's prices for when the tickets fall short.
    GoodsAmount tenCost;
    GoodsAmount getGoods;  // Comes with every draw.

    void read(RowReader& r) {
        r("id", id);
        r("freeNumberId", freeNumberId);
        r.optional("subscription", subscription);
        r.optional("tenSubscription", tenSubscription);
        r.optional("oneCost", oneCost);
        r.optional("tenCost", tenCost);
        r("getGoods", getGoods);
    }

    // Tickets and price are never mixed. `held` gives the role's holdings of a goods.
    template <class Held>
    GoodsAmount costOf(bool tenDraw, Held held) const {
        const GoodsAmount& tickets = tenDraw ? tenSubscription : subscription;
        if (id == SOUGODID::ONE || (tickets.goodsId && held(tickets.goodsId) >= tickets.amount)) return tickets;
        return tenDraw ? tenCost : oneCost;
    }
};

// The column of a disciple's goods that only its introduction shows.
struct DiscipleMottoRow {
    static constexpr auto table = "goods";

    GoodsId id;
    std::string fromDes1;

    void read(RowReader& r) {
        r("goodsId", id);
        r.optional("fromDes1", fromDes1);
    }
};

}  // namespace cloudstep
