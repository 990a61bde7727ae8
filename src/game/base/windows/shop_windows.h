// The market hall and the popups through which goods are bought from its malls.
#pragma once

#include <optional>
#include <string>

#include "game/base/shop/shop_config.h"
#include "game/base/windows/buy_windows.h"

namespace cloudstep {

struct ShopHallArgs {
    HallTab index = HallTab::draw;
};
inline constexpr Window<ShopHallArgs> sys_shop_hall{"sys_shop_hall"};
inline constexpr Window<> unit_shop_mall{"unit_shop_mall"};

// A goods id alone buys from its row of the mall. Another shop may bring a row of its own, with `conf` and `bought`.
struct MallBuyArgs {
    GoodsId goodsId;
    std::optional<MallRow> conf;
    Amount bought = 0;            // Purchases of that row in this period.
    std::optional<Amount> price;  // Of the next one; by default what the row says.
    MallType mallType = MallType::mall;
    std::optional<int> source;  // A LogSource.
    std::string fromUI;
    Callback<> callfunc;           // Runs when a purchase in yuanbao is confirmed, before they are counted.
    Callback<BuyChoice> btnYesCB;  // Takes the place of the purchase.
};
inline constexpr Window<MallBuyArgs> pop_good_buy{"pop_good_buy"};

// Offers the recharge store.
struct NotEnoughArgs {
    MallType shopType = MallType::mall;  // Whose currency is short.
    std::string fromUI;
};
inline constexpr Window<NotEnoughArgs> pop_noenough_tips{"pop_noenough_tips"};

// How many times to buy one row of a role shop, at one or two costs a purchase. The caller works out what the
// player can pay for (ShopModel::affordableCount) and the popup keeps to it and to the purchases left.
struct ShopGoodsBuyArgs {
    std::int64_t shopId = 0;  // A row of shop_goods_conf.
    int shopType = 0;
    Amount price1 = 0;
    GoodsId goodsId1;
    Amount canBuyNum = 0;
    std::optional<Amount> buyLimit;
    Amount onceNum = 0;  // Goods a purchase, as the cell shows them.
    std::optional<Amount> price2;
    std::optional<GoodsId> goodsId2;
};
inline constexpr Window<ShopGoodsBuyArgs> pop_argue_goods_buy{"pop_argue_goods_buy"};

// The draw-shop screens, which only show what a draw holds.
struct SpidermanOneArgs {
    GoodsId goodsId;
};
struct SpidermanBonusArgs {
    int typed = 1;  // Of the single draw, or 2 of the tenfold.
};
// The update of a row of the bonus window; it counts from 1.
struct SpidermanBonusRow {
    int index = 1;
};
inline constexpr Window<> unit_shop_spiderman{"unit_shop_spiderman"};
inline constexpr Window<SpidermanOneArgs> sys_spiderman_one{"sys_spiderman_one"};
inline constexpr Window<> sys_spiderman_ten{"sys_spiderman_ten"};
inline constexpr Window<SpidermanBonusArgs> sys_spiderman_bonus{"sys_spiderman_bonus"};
inline constexpr Window<> unit_spiderman_bonus_cell{"unit_spiderman_bonus_cell"};

}  // namespace cloudstep
