// The top battle token bought for yuanbao from the mall, within the day's purchases, and used from the bag.
#include "game/base/res_type.h"
#include "game/base/shop/shop_config.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view_mgr.h"

namespace cloudstep {

// redraw() stores the offer, the purchases left, the price and the yuanbao held, and buy() checks
// against those stored values, so a press is judged by the numbers on the screen.
class PopSanzhenlingBuy : public View<> {
    void initWidget() override {
        _txtLeft = text("txtLeft");
        _txtHeld = text("txtHeld");
        _txtPrice = text("txtPrice");
        _txtYuanbao = text("txtYuanbao");
        child<ItemCell>("cell").updateData({.goodsId = kSanzhenlingGoodsId, .amount = 0});
    }

    void initEventFunc() override {
        onClick("btnBuy", [this] { buy(); });
        onClick("btnUse", [] {
            // With no token in the bag the press ends in a tip, and the use window is not opened.
            if (model<BagModel>().getGoodsCountById(kSanzhenlingGoodsId) < 1) {
                return viewMgr().showTip("没有可以使用的三阵令了");
            }
            viewMgr().showUI(pop_bag_item_use, {.goodsId = kSanzhenlingGoodsId, .uiType = UseType::Use});
        });
        // The bag event covers tokens gained or used; the mall event covers the data that
        // onEnter() and buy() ask for.
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED, model<ShopModel>().EVENT_UPDATE_MALL);
    }

    void onEnter() override { ctrl<ShopCtrl>().reqDataMail(); }

    void redraw() override {
        const MallOffer offer = model<ShopModel>().getOffer(kSanzhenlingGoodsId);
        _row = offer.row;
        // With a limit of 10 and 3 bought, 7 are left. A missing limit is read as 0, which leaves
        // nothing to buy.
        _left = ShopModel::getLimit(offer.row).value_or(0) - offer.bought;
        // The token's tiers count on top of the day's own purchases, unlike the mall's.
        _price = tokenPriceAt(offer.row, offer.bought);
        _yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
        // Only the text is held at 0; _left keeps the plain difference, so buy() tests for 0 or
        // less.
        _txtLeft->setString(fillText("还可以购买$1次", std::max<Amount>(_left, 0)));
        _txtHeld->setString(fillText("$1个", model<BagModel>().getGoodsCountById(kSanzhenlingGoodsId)));
        _txtPrice->setString(_price);
        _txtYuanbao->setString(_yuanbao);
    }

    void buy() {
        if (_left <= 0) return viewMgr().showTip("已达到今日购买上限");
        if (_yuanbao < _price) {
            viewMgr().showUI(pop_noenough_tips, {.shopType = MallType::mall});
            return;
        }
        // Taken after both checks, so that a press turned away by a tip or the yuanbao window does
        // not use up the lock.
        if (!_buyLock.take()) return;
        ctrl<ShopCtrl>().buyGoodsMail({.mallType = _row.mallType, .id = _row.id, .times = 1}, true);
        // The purchase moves the bought count, and with it the tier price, so the mall is asked
        // for again to redraw both.
        ctrl<ShopCtrl>().reqDataMail();
    }

    MallRow _row;
    Amount _left = 0;
    Amount _price = 0;
    Amount _yuanbao = 0;
    PressLock _buyLock{*this, "buyLock", 0.5};
    Weak<Text> _txtLeft;
    Weak<Text> _txtHeld;
    Weak<Text> _txtPrice;
    Weak<Text> _txtYuanbao;
};

VIEW_CLASS(pop_sanzhenling_buy, PopSanzhenlingBuy, {.desc = "三阵令购买", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
