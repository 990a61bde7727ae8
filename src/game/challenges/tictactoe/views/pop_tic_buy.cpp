// The board token: bought for yuanbao from the mall within the day's purchases, or used from the bag for a try.
#include "game/base/goods/source_const.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_const.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/inventory/shop/token_buy_popup.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view_mgr.h"

namespace cloudstep {

class PopTicBuy : public TokenBuyPopup {
public:
    PopTicBuy() : TokenBuyPopup(kTicTokenGoodsId) {}

private:
    void initWidget() override {
        TokenBuyPopup::initWidget();
        text("txtTitle").setString("挑战次数不足，是否使用井字令？");
    }

    void initEventFunc() override {
        TokenBuyPopup::initEventFunc();
        onClick(btnBuy(), [this] { buy(); });
        onClick(btnUse(), [this] {
            if (model<BagModel>().getGoodsCountById(token()) < 1) return viewMgr().showTip("没有可以使用的井字令了");
            viewMgr().showUI(pop_bag_item_use, {.goodsId = token(), .uiType = UseType::Use});
        });
    }

    void onEnter() override {
        ctrl<ShopCtrl>().reqDataMail();
        TokenBuyPopup::onEnter();
    }

    void showNum() override {
        _row = config<MallRow>().at(ShopTyped::TIC_LING);
        const Amount bought = model<ShopModel>().getBought(_row.mallType, _row.id).value_or(0);
        _left = ShopModel::getLimit(_row).value_or(0) - bought;
        _price = ticTokenPrice(_row, bought);
        txtCiShu().setString(fillText("还可以购买$1次", std::max<Amount>(_left, 0)));
        txtHave().setString(fillText("$1个", model<BagModel>().getGoodsCountById(token())));
        txtMoney().setString(_price);
    }

    void buy() {
        if (_left <= 0) return viewMgr().showTip("已达到今日购买上限");
        if (model<RoleModel>().getResNum(ResType::YUANBAO) < _price) {
            viewMgr().showUI(pop_noenough_tips, {.shopType = MallType::mall});
            return;
        }
        if (!_buyLock.take()) return;
        ctrl<ShopCtrl>().buyGoodsMail({.mallType = _row.mallType,
                                       .id = _row.id,
                                       .times = 1,
                                       .source = static_cast<std::int64_t>(LogSource::JZQ_BUY_TIMES)},
                                      true);
        ctrl<ShopCtrl>().reqDataMail();
    }

    MallRow _row;
    Amount _left = 0;
    Amount _price = 0;
    PressLock _buyLock{*this, "buyLock", 0.5};
};

VIEW_CLASS(pop_tic_buy, PopTicBuy, {.desc = "井字令购买", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
