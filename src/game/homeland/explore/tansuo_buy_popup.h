// The exploration token's popup: use a token from the bag or buy one with yuanbao within the day's purchases. Another
// mode's use-or-buy popup derives from it, replacing onEnter() and showNum() with its own goods and mall row and
// extending initWidget() with its title; the listeners and the buttons are shared.
#pragma once

#include <string>

#include "game/base/shop/shop_config.h"
#include "game/inventory/shop/token_buy_popup.h"
#include "ui/press_lock.h"

namespace cloudstep {

class PopTanSuoBuy : public TokenBuyPopup {
public:
    PopTanSuoBuy();

protected:
    PopTanSuoBuy(GoodsId token, int mallId, std::string emptyTip);

    void initEventFunc() override;
    void onEnter() override;
    void showNum() override;

    // What showNum() read last: the mall row, purchases left and the price.
    MallRow _row;
    Amount _left = 0;
    Amount _price = 0;

private:
    void buy();
    void use();

    int _mallId;
    std::string _emptyTip;
    PressLock _buyLock{*this, "buyLock", 0.5};
};

}  // namespace cloudstep
