// The price of re-randomising a compounded daofa, asked before it is paid, with a box that stops the asking.
#include "engine/widgets/check_box.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/windows/bag_windows.h"
#include "game/challenges/canzhang/canzhang_ctrl.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Two popups that stand between the player and a cost. The first prices the next re-randomisation
// from the request it was opened with and, on btnGo, sends that same request on unchanged; it
// reads confId and goodsId without a check, so whoever opens it must have filled both. The second
// sells the seek item named by args() and leads to the window that uses it. Its label and its
// buying both hang on _offer, which redraw looks up once mall data is there.
class PopCanzhangResetTips : public View<M_LackChapter::Rerandom> {
    void initWidget() override {
        const GoodsAmount price = CanZhangModel::rerandomCost(*args().confId, *args().goodsId);
        Image& icon = image("imgMoneyIcon");
        icon.loadTexture(iconMgr::getGoodsSmallIconPath(price.goodsId));
        Text& amount = text("txtPrice");
        amount.setString(price.amount);
        amount.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(price.goodsId)));
        // The box says "do not ask again", so it is the inverse of the model's flag: flag true
        // leaves it empty.
        child<CheckBox>("btnIsSel").setSelected(!model<CanZhangModel>().isShowResetTips());
    }

    void initEventFunc() override {
        // The tick is stored at once and not on btnGo, so it holds even when the player then
        // leaves by btnNo.
        child<CheckBox>("btnIsSel").onEvent(guard([](bool ticked) {
            model<CanZhangModel>().setShowResetTips(!ticked);
        }));
        onClick("btnGo", [this] {
            ctrl<CanZhangCtrl>().reqRerandom(args());
            close();
        });
        onClick("btnNo", [this] { close(); });
    }
};

// The seek item, one at a time from the mall, and a way to use those held.
class PopCanzhangBuy : public View<GoodsId> {
    void initWidget() override {
        _txtHave = text("txtHave");
        _txtCiShu = text("txtCiShu");
        _txtMoney = text("txtMoney");
        auto& cell = child<ItemCell>(widget("imgItem"), "itemView");
        cell.show({args(), 1});
        cell.showGoodsName({.fontSize = 20});
    }

    void initEventFunc() override {
        onClick("btnBuy", [this] {
            if (!_offer) return;
            ctrl<ShopCtrl>().buyGoodsMail({.mallType = MallType::mall, .id = _offer->row.id, .times = 1});
            // The bought count shown by redraw comes from the offer, so the mall data is asked for
            // again after a purchase.
            ctrl<ShopCtrl>().reqDataMail();
        });
        onClick("btnUse", [this] {
            if (model<BagModel>().getGoodsCountById(args()) == 0) return viewMgr().showTip("没有可以使用的回灵丹了");
            viewMgr().showUI(pop_bag_item_use, {.goodsId = args(), .uiType = UseType::Use});
        });
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED, model<ShopModel>().EVENT_MALL_BOUGHT,
                  model<ShopModel>().EVENT_UPDATE_MALL);
        if (!model<ShopModel>().hasMallData()) ctrl<ShopCtrl>().reqDataMail();
    }

    void redraw() override {
        if (model<ShopModel>().hasMallData() && ShopModel::getShopId(args(), MallType::mall)) {
            _offer = model<ShopModel>().getOffer(args());
        }
        _txtHave->setString(model<BagModel>().getGoodsCountById(args()));
        // The held count above needs no offer and is shown without one; the price and the
        // remaining purchases have to wait for it.
        if (!_offer) return;
        const Amount vip = _offer->row.vipPrivil ? model<RechargeModel>().getVipBuyNum(*_offer->row.vipPrivil) : 0;
        // Clamped so that more bought than allowed shows 0: an allowance of 3 with 5 bought gives
        // max(-2, 0).
        _txtCiShu->setString(fillText("还可以购买$1次", std::max<Amount>(vip - _offer->bought, 0)));
        _txtMoney->setString(_offer->price);
    }

    // Empty until redraw finds mall data with a row for args(); until then btnBuy does nothing.
    std::optional<MallOffer> _offer;
    Weak<Text> _txtHave;
    Weak<Text> _txtCiShu;
    Weak<Text> _txtMoney;
};

}  // namespace

VIEW_CLASS(pop_canzhang_reset_tips, PopCanzhangResetTips, {.desc = "道法重随", .wtype = VC::POPUP, .open = VC::TOBIG})
VIEW_CLASS(pop_canzhang_buy, PopCanzhangBuy,
           {.desc = "购买回灵丹", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
