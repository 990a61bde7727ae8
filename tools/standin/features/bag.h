// What a role owns, for every handler that costs or gives something:
//
//     spend(player, {{ResType::SILBER, 500}, {stoneId, 2}});   // refuses, having taken nothing, when one is lacking
//     reply.goodsList = grant(player, row.rewards);
//
// Resources and items are alike here, and every change is pushed to the client.
#pragma once

#include <functional>
#include <vector>

#include "game/base/goods.h"
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "pb/bag.h"
#include "standin/feature.h"
#include "standin/player.h"

namespace cloudstep::standin {

Amount countOf(Player& player, GoodsId goodsId);
// Refuses as `spend` would, but takes nothing.
void requireGoods(Player& player, const GoodsAmounts& cost);
void spend(Player& player, const GoodsAmounts& cost);
// Experience raises the level and opens systems. Gives back the list as a reply carries it.
std::vector<Goods> grant(Player& player, const GoodsAmounts& goods);
// One entry of a `goods_drop_conf` row, at random.
GoodsAmount rollDrop(int dropId);

// One new disciple, piece of equipment, daofa or rune. `shape` may change it before it is pushed.
Item& grantItem(Player& player, GoodsId goodsId, const std::function<void(Item&)>& shape = {});
Item* findItem(Player& player, ItemId itemId);
// Refuses with notFindItem when there is none.
Item& itemOf(Player& player, ItemId itemId);
// The same, and refuses with `otherwise` when the record lacks that part: `itemOf(player, id, &Item::equipData, ...)`.
template <class Part>
Item& itemOf(Player& player, ItemId itemId, Field<Part> Item::*part, ErrorCode otherwise) {
    Item& item = itemOf(player, itemId);
    require((item.*part).has(), otherwise);
    return item;
}
std::vector<Item*> itemsIn(Player& player, BagType bag);
// Every record, in the order of arrival.
std::vector<const Item*> allItems(Player& player);
// Sends a record that the caller changed in place.
void pushItem(Player& player, const Item& item);
// Takes that many from one record, which is gone when none is left.
void takeItem(Player& player, ItemId itemId, Amount count = 1);

// How a feature fills in the sub-record of each new item of its type.
void onNewItem(GoodsType type, std::function<void(Player&, Item&)> fill);
// Runs for each record that comes into a bag.
void onItemGained(std::function<void(Player&, GoodsId)> hook);
// What a feature does when a goods of its own is used, such as a token; the bag takes the items first.
void onUseGoods(GoodsId goodsId, std::function<void(Player&, Amount count)> use);
// How a feature raises the target of a level-up item. It refuses or raises; the bag then takes the item.
void onUpLevelItem(FastUseType kind, std::function<void(Player&, Item& target)> raise);

}  // namespace cloudstep::standin
