// The two popups that ask about a purchase of goods, which their opener then sends.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/buy_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/stores/bag/bag_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr Amount kGoodsBuyPopupsMostAtOnce = 100;

// Fills the widgets that both popups share, so their layouts must use the same names for them.
void showOffer(ViewBase& popup, const std::string& title, const GoodsAmount& goods, const GoodsAmount& price) {
    const BagModel& bag = model<BagModel>();
    popup.text("lblTile").setString(title);
    popup.child<ItemCell>("pnlGoodsItem").show(goods);
    popup.text("lblName").setString(getGoodsName(goods.goodsId));
    // Goods without a config row keep the name colour and owned number that the layout came with.
    if (getGoodsCfgById(goods.goodsId)) {
        popup.text("lblName").setTextColor(getColorByQuality(bag.getGoodsQuality(goods.goodsId)));
        popup.text("lblOwnNumber").setString(bag.getGoodsCountById(goods.goodsId));
    }
    popup.image("imgGoldIngot").loadTexture(iconMgr::getGoodsSmallIconPath(price.goodsId));
    popup.text("lblGoldIngotNumber").setString(price.amount);
}

// Cancel, the close button and a tap on the mask all go through answer as a no, so the opener
// hears of a refusal too.
class PopCommonGoodBuy : public View<GoodBuyArgs> {
    void initWidget() override {
        showOffer(*this, args().title, {args().goodsId, args().amount}, {args().priceId, args().price});
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { answer(true); });
        onClick("btnCance", [this] { answer(false); });
        onClick("btnClose", [this] { answer(false); });
    }

    void onMaskClick() override { answer(false); }

    void answer(bool confirmed) {
        // Nothing to pay is no shortage.
        if (args().cb && confirmed && args().priceId == ResType::YUANBAO && args().price > 0) {
            const Callback<> onLeave = guard([this] {
                close();
                args().cb2();
            });
            // When the charge tip takes over, the popup stays open and cb gets no answer; onLeave
            // later closes it and calls cb2 instead.
            if (service<BuyHooks>().isShowChargeTip(args().price, args().fromUi, onLeave)) return;
        }
        close();
        args().cb(confirmed);
    }
};

// Asks how many to buy and calls back on confirmation alone; cancelling just closes it. The check
// for a shortage of yuanbao is not made here.
class PopCommonChooseBuy : public View<ChooseBuyArgs> {
    void initWidget() override {
        showOffer(*this, args().titleStr, {args().goodsId, 1}, {args().priceGoods, args().price});
        widget("pnlGoodsItem").setTouchEnabled(false);
        auto& stepper = child<Stepper>("stepper");
        // The limit is forced into 1 to 100, so a maxBuy of 0 allows one and 250 allows a hundred.
        // The label shows the total: 3 at 20 each reads 60.
        stepper.start(1, std::clamp<Amount>(args().maxBuy, 1, kGoodsBuyPopupsMostAtOnce),
                      guard([this](Amount count) { text("lblGoldIngotNumber").setString(args().price * count); }));
    }

    void initEventFunc() override {
        onClick("btnCance", [this] { close(); });
        onClick("btnSure", [this, &stepper = child<Stepper>("stepper")] {
            close();
            // The price handed over is for one piece, so 3 at 20 arrive as buyNum 3 and price 20,
            // and the opener does the multiplying if it needs the total.
            args().btnYesCB({.buyNum = stepper.count(), .price = args().price});
        });
    }
};

}  // namespace

VIEW_CLASS(pop_common_good_buy, PopCommonGoodBuy,
           {.desc = "购买道具", .file = "common/pop_common_good_buy", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_common_choose_buy, PopCommonChooseBuy,
           {.desc = "选择购买数量", .file = "common/pop_common_choose_buy", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
