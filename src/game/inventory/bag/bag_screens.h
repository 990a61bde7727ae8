// The bag screen and the windows that only it leads to. The popups that other features open are in bag_windows.h.
#pragma once

#include "game/base/goods.h"
#include "game/base/goods/bag_const.h"
#include "game/base/windows/bag_windows.h"
#include "runtime/event.h"
#include "ui/window.h"

namespace cloudstep {

// A level-up item, and for the popup the target chosen for it.
struct FastUseArgs {
    FastUseType useType = FastUseType::exp;
    GoodsId goodsId;
    ItemId itemId;
};
inline constexpr Window<FastUseArgs> sys_bag_use_list{"sys_bag_use_list"};
inline constexpr Window<FastUseArgs> pop_bag_item_use_2{"pop_bag_item_use_2"};

// A box to open by choice, and what any box may give.
struct BoxArgs {
    GoodsId goodsId;
    ItemId itemId;
};
inline constexpr Window<BoxArgs> pop_bag_choose_prize{"pop_bag_choose_prize"};
inline constexpr Window<BoxArgs> pop_bag_choose_preview{"pop_bag_choose_preview"};

enum class DiscountSeller { tower = 1 };

struct DiscountGoodArgs {
    DiscountSeller typed = DiscountSeller::tower;
    GoodsId goodsId;
    Amount amount = 0;
    Amount original = 0;
    Amount discount = 0;  // The price to pay.
    int percent = 100;
};
inline constexpr Window<DiscountGoodArgs> pop_buy_discount_good{"pop_buy_discount_good"};

// `service<DiscountOffers>()`: the seller hears here that the player has accepted its offer.
struct DiscountOffers {
    Event<> buyDiscountGoods;
};

}  // namespace cloudstep
