// The popups that confirm a purchase.
#pragma once

#include <string>

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "game/base/res_type.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

// Further tries of a play counter, as many as the role's yuanbao pay for.
struct NumberBuyArgs {
    NumberType numberId{};
    std::string fromUI;
    Callback<> cbk;  // Runs when the player leaves for the recharge store.
};
inline constexpr Window<NumberBuyArgs> pop_number_buy_thief{"pop_number_buy_thief"};

// The same for the challenge modes; it stays open until the purchase has succeeded.
struct ChallengeBuyArgs {
    NumberType numberType{};
    Callback<> cbk;  // Runs after the purchase.
};
inline constexpr Window<ChallengeBuyArgs> pop_challenge_buy{"pop_challenge_buy"};

// One offer. The opener sends the purchase.
struct GoodBuyArgs {
    GoodsId goodsId;
    Amount amount = 0;
    Amount price = 0;
    GoodsId priceId = ResType::YUANBAO;
    std::string title = "购买道具";
    Callback<bool> cb;  // Whether the player confirmed.
    Callback<> cb2;     // Runs when the player leaves for the recharge store.
    std::string fromUi;
};
inline constexpr Window<GoodBuyArgs> pop_common_good_buy{"pop_common_good_buy"};

// A quantity at a unit price. The opener sends the purchase.
struct BuyChoice {
    Amount buyNum = 0;
    Amount price = 0;
};
struct ChooseBuyArgs {
    GoodsId goodsId;
    GoodsId priceGoods;
    Amount price = 0;
    Amount maxBuy = 100;
    std::string titleStr = "使用道具";
    Callback<BuyChoice> btnYesCB;
};
inline constexpr Window<ChooseBuyArgs> pop_common_choose_buy{"pop_common_choose_buy"};

}  // namespace cloudstep
