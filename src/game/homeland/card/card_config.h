// The card forge's tables: the card sets and what they compound into, the draw costs, the card catalogue, the melting
// cost, the stove levels and the card shop's prices.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// A card set, keyed by the goods id of its product.
struct CardCompoundRow {
    static constexpr auto table = "card_compound";

    GoodsId id;
    int type = 0;                           // the card class of the set
    std::vector<GoodsId> items;             // the set's cards in position order, from `item1`
    GoodsAmount resource;                   // the cost of one piece
    std::int64_t time = 0;                  // seconds for one piece
    std::optional<std::int64_t> firstitem;  // the duration shown while a guide runs

    void read(RowReader& r) {
        r("id", id);
        r("type", type);
        for (int column = 1; column <= 5; ++column) {
            GoodsId card;
            r.optional("item" + std::to_string(column), card);
            if (!card) break;
            items.push_back(card);
        }
        r("resource", resource);
        r("time", time);
        r.optional("firstitem", firstitem);
    }
};

struct SearchCardRow {
    static constexpr auto table = "search_card_conf";

    int id = 0;
    GoodsAmount oneCost;
    GoodsAmount tenCost;  // of the five-card draw

    void read(RowReader& r) {
        r("id", id);
        r("oneCost", oneCost);
        r("tenCost", tenCost);
    }
};

// The catalogue: every card there is.
struct GoodsCardRow {
    static constexpr auto table = "goods_card";

    GoodsId id;
    int subLabel = 0;
    GoodsId cardSet;  // the column `id`; none for a loose card
    int quality = 1;
    Amount count = 0;

    void read(RowReader& r) {
        r("goodsId", id);
        r("subLabel", subLabel);
        r.optional("id", cardSet);
        r.optional("quality", quality);
        r.optional("count", count);
    }
};

struct CardRefineRow {
    static constexpr auto table = "card_refine_conf";

    int id = 0;
    // Per card: the first times the third, in goods of the second.
    std::vector<std::int64_t> resource;

    void read(RowReader& r) {
        r("id", id);
        r("resource", resource);
    }
};

// The stove level of a row is its place from 0.
struct StoveLevelRow {
    static constexpr auto table = "stove_levle";

    int level = 0;
    std::string desc;
    GoodsAmounts needItem;  // the rise to the next level: stove stones, then xuanjing
    int effect = 10000;

    void read(RowReader& r) {
        r("level", level);
        r("desc", desc);
        r.optional("needItem", needItem);
        r.optional("effect", effect);
    }
};

// The price of one piece in each of the card shop's columns.
struct CardSellRow {
    static constexpr auto table = "goods_sell";

    GoodsId id;
    std::array<GoodsAmount, 4> sellType{};

    void read(RowReader& r) {
        r("goodsId", id);
        for (size_t column = 0; column < sellType.size(); ++column) {
            r.optional("sellType" + std::to_string(column + 1), sellType[column]);
        }
    }
};

}  // namespace cloudstep
