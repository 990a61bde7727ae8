// The base of the popups that top up a mode's tries with a token bought from the mall or used from the bag: the
// exploration's and the board duel's. It finds the widgets, shows the token's cell, and redraws through showNum()
// whenever the bag or the mall data change or the popup is told TokenBuyRefresh; a derived popup draws the counts
// and the price of its own mall row there and binds its buttons.
#pragma once

#include "game/base/ids.h"
#include "game/base/shop/shop_config.h"
#include "ui/view.h"

namespace cloudstep {

// A token's price after `bought` purchases today: the first tier of `discount` whose limit, counted on top of the
// day's `buyCount`, lies above them, else the base price.
Amount tokenPriceAt(const MallRow& row, Amount bought);

// Draw again.
struct TokenBuyRefresh {};

class TokenBuyPopup : public View<> {
protected:
    explicit TokenBuyPopup(GoodsId token) : _token(token) {}

    void initWidget() override;
    void initEventFunc() override;
    void onEnter() override;
    void redraw() override { showNum(); }
    virtual void showNum() = 0;

    GoodsId token() const { return _token; }
    Widget& imgItem() { return *_imgItem; }
    Widget& btnUse() { return *_btnUse; }
    Widget& btnBuy() { return *_btnBuy; }
    Text& txtHave() { return *_txtHave; }
    Text& txtMoney() { return *_txtMoney; }
    Text& txtCiShu() { return *_txtCiShu; }

private:
    GoodsId _token;
    Widget* _imgItem = nullptr;
    Widget* _btnUse = nullptr;
    Widget* _btnBuy = nullptr;
    Text* _txtHave = nullptr;
    Text* _txtMoney = nullptr;
    Text* _txtCiShu = nullptr;
};

}  // namespace cloudstep
