// What a tap on an item cell opens. A feature claims its kinds of goods in install():
//
//     addItemTap(GoodsType::DISCIPLE_SOUL, [](GoodsId id) { viewMgr().showUI(pop_soul_details, {.goodsId = id}); });
//
// Goods that nobody claims open the plain description.
#pragma once

#include <functional>
#include <memory>

#include "game/base/goods.h"
#include "game/base/goods/bag_const.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Widget;
struct GoodsRow;

using GoodsFilter = bool (*)(const GoodsRow&);

// The first claim that fits wins.
void addItemTap(GoodsType type, Callback<GoodsId> open, GoodsFilter only = nullptr);
void showGoodsDetails(GoodsId goodsId);

// What the card forge tells the shared windows about its cards: `service<CardLooks>()`.
struct CardLooks {
    // The image of the card's place in its set; empty for a card of no set.
    std::function<std::string(GoodsId)> indexImage;
    // A whole card for the reward popups, which otherwise use an item cell.
    std::function<std::unique_ptr<Widget>(const GoodsAmount&)> makeCell;
};

}  // namespace cloudstep
