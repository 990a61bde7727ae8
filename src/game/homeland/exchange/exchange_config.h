// The exchange's tables: the goods that a homeland's stall may list, with their picker tab, unit price and most units;
// the two kinds of trade run with their costs and items; the templates of a run's events; the treasure board's special
// cells and its purchase rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// A kind of trade run: 1 ordinary, 2 treasure.
struct RunshopRow {
    static constexpr auto table = "runshop_config";

    int id = 0;
    // By the run's number in the day, [n, resource, amount]; the last serves every later run.
    std::vector<std::vector<std::int64_t>> cost;
    // The item that a run of this kind uses.
    std::optional<GoodsId> itemTB;
    std::vector<GoodsId> showItem;
    // Of the treasure run: the goods that leads to the expedition treasure.
    std::optional<GoodsId> itemEnd;

    void read(RowReader& r) {
        r("id", id);
        r("cost", cost);
        r("itemTB", itemTB);
        r.optional("showItem", showItem);
        r("itemEnd", itemEnd);
    }
};

// The template of a run's event, with "%s" markers; `isFirst` 2 also names the treasure run's item.
struct RunshopTextRow {
    static constexpr auto table = "runshop_text";

    int id = 0;
    std::string textId;
    int isFirst = 1;

    void read(RowReader& r) {
        r("id", id);
        r("textId", textId);
        r.optional("isFirst", isFirst);
    }
};

// A cell of the treasure board; one with `showItem` is a special cell, which shows its goods.
struct TreasureCellRow {
    static constexpr auto table = "treasure_config";

    int id = 0;
    std::vector<GoodsId> showItem;

    void read(RowReader& r) {
        r("id", id);
        r.optional("showItem", showItem);
    }
};

// A purchase row of the expedition treasure: its goods for a currency, as many a day as the role's VIP level's column
// `viplId` allows, each purchase priced by the bounds of `costNum`.
struct TreasureTaskRow {
    static constexpr auto table = "treasure_task";

    int id = 0;
    std::string name;
    std::string desc;
    GoodsAmounts reward;
    std::int64_t viplId = 0;
    GoodsId recId;
    // [bound, price] in ascending bounds: purchases from the previous bound + 1 up to this one cost the price.
    std::vector<std::vector<Amount>> costNum;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r.optional("desc", desc);
        r("reward", reward);
        r("viplId", viplId);
        r("recId", recId);
        r("costNum", costNum);
    }
};

}  // namespace cloudstep
