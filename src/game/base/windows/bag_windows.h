// The windows of the bag.
#pragma once

#include "game/base/goods.h"
#include "game/base/goods/bag_const.h"
#include "ui/window.h"

namespace cloudstep {

// The bag screen, or with `Card` only the card boxes that the card forge's shop leads to.
struct BagViewArgs {
    bool Card = false;
};
inline constexpr Window<BagViewArgs> sys_bag_view{"sys_bag_view"};

enum class UseType { Use = 1, Sale = 2 };

struct ItemUseArgs {
    GoodsId goodsId;
    UseType uiType = UseType::Use;
    ItemId itemId;  // By default the first record of the goods.
};
inline constexpr Window<ItemUseArgs> pop_bag_item_use{"pop_bag_item_use"};

struct BagFullArgs {
    BagType tipType = BagType::BAG;
};
inline constexpr Window<BagFullArgs> pop_bag_full_tip{"pop_bag_full_tip"};

// The ways to get more of a resource that ran short.
struct QyValueArgs {
    GoodsId goodsId;
};
inline constexpr Window<QyValueArgs> pop_qyvalue_get{"pop_qyvalue_get"};

}  // namespace cloudstep
