// The board token: bought for yuanbao from the mall within the day's purchases, or used from the bag for a try.
#include "game/base/goods/source_const.h"
#include "game/base/shop/shop_const.h"
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/token_buy_popup.h"

namespace cloudstep {

class PopTicBuy : public TokenBuyPopup {
public:
    PopTicBuy()
        : TokenBuyPopup({.token = kTicTokenGoodsId,
                         .mallId = ShopTyped::TIC_LING,
                         .noneLeft = "没有可以使用的井字令了",
                         .source = static_cast<std::int64_t>(LogSource::JZQ_BUY_TIMES)}) {}

private:
    void initWidget() override {
        TokenBuyPopup::initWidget();
        text("txtTitle").setString("挑战次数不足，是否使用井字令？");
    }

    void onEnter() override {
        ctrl<ShopCtrl>().reqDataMail();
        TokenBuyPopup::onEnter();
    }
};

VIEW_CLASS(pop_tic_buy, PopTicBuy, {.desc = "井字令购买", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
