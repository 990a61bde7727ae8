// The base of the popups that top up a mode's tries with a token: used from the bag, or bought for yuanbao from the
// mall within the day's purchases, as the exploration's and the board duel's are. A mode's popup names its token, its
// mall row and what to say when the bag holds none; the counts, the price and both buttons are drawn and bound here,
// and redrawn whenever the bag or the mall data change or the popup is told TokenBuyRefresh.
//
//     class PopTanSuoBuy : public TokenBuyPopup {
//     public:
//         PopTanSuoBuy() : TokenBuyPopup({.token = GoodsId{101016}, .mallId = ShopTyped::TANSUOFU, .noneLeft = "…"}) {}
//     };
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/base/ids.h"
#include "game/base/shop/shop_config.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {

// Draw again.
struct TokenBuyRefresh {};

struct TokenOffer {
    GoodsId token;
    int mallId = 0;                      // The row of mall_conf that sells it.
    std::string noneLeft;                // Said when "use" is tapped with none in the bag.
    std::optional<std::int64_t> source;  // Logged with a purchase.
};

class TokenBuyPopup : public View<> {
protected:
    explicit TokenBuyPopup(TokenOffer offer) : _offer(std::move(offer)) {}

    void initWidget() override;
    void initEventFunc() override;
    void onEnter() override;
    void redraw() override { showNum(); }

    GoodsId token() const { return _offer.token; }

private:
    void showNum();
    void buy();
    void use();

    TokenOffer _offer;
    Weak<Widget> _imgItem;
    Weak<Text> _txtHave;
    Weak<Text> _txtMoney;
    Weak<Text> _txtCiShu;
    // What showNum() read last: the mall row, purchases left and the price of the next.
    MallRow _row;
    Amount _left = 0;
    Amount _price = 0;
    PressLock _buyLock{*this, "buyLock", 0.5};
};

}  // namespace cloudstep
