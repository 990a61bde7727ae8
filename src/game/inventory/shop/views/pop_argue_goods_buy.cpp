// Chooses how many times to buy one row of a role shop, and shows what that costs in one or two currencies.
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// exchangeLine() opens it with the plan's figures, and the popup does not check the money again.
// The stepper holds the chosen count: its callback redraws the costs, and confirm() reads the
// count from it.
class PopArgueGoodsBuy : public View<ShopGoodsBuyArgs> {
    void initWidget() override {
        const GoodsAmount goods = ShopModel::getGoodsInfo(args().shopId, 1, args().shopType);
        showGoodsName(text("lblName"), goods.goodsId);
        text("lblOwnNumber").setString(model<BagModel>().getGoodsCountById(goods.goodsId));
        child<ItemCell>(widget("pnlGoodsItem"), "itemView").show({goods.goodsId, args().onceNum});
        image("imgGoldIngot").loadTexture(iconMgr::getGoodsSmallIconPath(args().goodsId1));
        const bool twoCosts = args().goodsId2.has_value();
        image("imgGoldBCZH").setVisible(twoCosts);
        text("lblGoldBCZH").setVisible(twoCosts);
        if (twoCosts) image("imgGoldBCZH").loadTexture(iconMgr::getGoodsSmallIconPath(*args().goodsId2));
        // The smaller of what the role can pay for and what the limit leaves: 8 affordable with 3
        // left gives 3, and without a limit it stays 8.
        const Amount most = args().buyLimit ? std::min(args().canBuyNum, *args().buyLimit) : args().canBuyNum;
        child<Stepper>("stepper").start(0, most, guard([this](Amount count) { showCost(count); }), 1);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { confirm(); });
        onClick("btnCance", [this] { close(); });
    }

    // Multiplies the price of one purchase by the count, so a price of 20 shows 60 for 3. The
    // second label is written only where initWidget() has left it visible.
    void showCost(Amount count) {
        text("lblGoldIngotNumber").setString(count * args().price1);
        if (args().goodsId2) text("lblGoldBCZH").setString(count * args().price2.value_or(0));
    }

    void confirm() {
        const Amount count = child<Stepper>("stepper").count();
        // A count of 0 sends nothing and shows the notice instead; the popup closes either way.
        if (count <= 0) {
            viewMgr().showTip("没有兑换次数了");
        } else {
            ctrl<ShopCtrl>().buyGoods(args().shopId, args().shopType, count);
        }
        close();
    }
};

}  // namespace

VIEW_CLASS(pop_argue_goods_buy, PopArgueGoodsBuy, {.desc = "兑换道具", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
