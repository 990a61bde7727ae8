// Chooses how many pieces of one record to use or to sell.
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/inventory/bag/bag_actions.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr GoodsId kFirstLotusSeed{123701};
constexpr GoodsId kLastLotusSeed{123706};

// Goods in the reply take precedence; the lotus seed tip is for a reply that brought none. Ids
// 123701 to 123706 count, both ends included, and other goods with an empty reply show nothing.
void showUsed(const GoodsRow& row, const M_Bag::UseReply& reply) {
    if (!reply.goodsList.empty()) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(reply.goodsList)});
    } else if (row.id >= kFirstLotusSeed && row.id <= kLastLotusSeed) {
        viewMgr().showTip(row.name + "使用成功，可在化仙莲中查看神莲孕育");
    }
}

class PopBagItemUse : public View<ItemUseArgs> {
    void initWidget() override {
        const BagModel& bag = model<BagModel>();
        // A caller may give just the goods, but must then own at least one record of them. The
        // first record's id is written back to the arguments, so use and sell act on the one
        // shown.
        if (!args().itemId) args().itemId = bag.getGoodsById(args().goodsId).at(0)->itemId;
        const Amount held = bag.item(args().itemId).count;
        showGoodsName(text("lblName"), args().goodsId);
        text("lblOwnNumber").setString(held);
        child<ItemCell>("pnlGoodsItem").show({args().goodsId, held});
        showMode();

        // May be 0, and is stored as it is: the stepper still starts at 1, so use has to test
        // _most and not the count.
        _most = getMostAtOnce(goods(), held);
        Stepper& stepper = child<Stepper>("stepper");
        stepper.setPickerHold();
        // Keeps the count and the total price together: at a price of 50, a count of 3 shows 150.
        stepper.start(1, std::max<Amount>(_most, 1), guard([this](Amount count) {
                          _count = count;
                          text("lblGoldIngotNumber").setString(getSalePrice(goods()).amount * count);
                      }));
    }

    void initEventFunc() override {
        onClick("btnCance", [this] { close(); });
        onClick("btnSure", [this] { use(); });
        // Some goods are sold by way of a use request, so the sale button has two routes.
        onClick("btnSale", [this] { isSoldByUse(goods()) ? use() : sell(); });
    }

    const GoodsRow& goods() const { return config<GoodsRow>().at(args().goodsId); }

    void showMode() {
        const bool isUse = args().uiType == UseType::Use;
        const GoodsId currency = getSalePrice(goods()).goodsId;
        text("lblTile").setString(isUse ? "使用道具" : "出售道具");
        widget("btnSure").setVisible(isUse);
        widget("btnSale").setVisible(!isUse);
        widget("pnlPrice").setVisible(!isUse && currency);
        if (currency) image("imgGoldIngot").loadTexture(iconMgr::getGoodsSmallIconPath(currency));
    }

    void use() {
        // A refusal leaves the window open.
        if (_most == 0) return viewMgr().showTip(getUseRefusal(goods()));
        BagCtrl& bag = ctrl<BagCtrl>();
        // The window closes as soon as the request is sent, so the reply handler is guarded by the
        // controller and captures the config row, nothing of the view.
        const auto onUsed = [&row = goods()](const M_Bag::UseReply& reply) { showUsed(row, reply); };
        bag.useItems({.itemId = args().itemId, .useNum = _count, .bagType = BagType::BAG}, bag.guard(onUsed),
                     args().goodsId);
        close();
    }

    void sell() {
        // The payment is worked out before sending, so moving the stepper while waiting cannot
        // alter what is shown. Unlike use, the window stays until the reply, which is why the
        // view's own guard fits here.
        const auto onSold = [this, paid = timesGoods({goods().sellPrice}, _count)] {
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = paid});
            close();
        };
        ctrl<BagCtrl>().sellItems({.itemId = args().itemId, .useNum = _count, .bagType = goods().storePlace},
                                  guard(onSold));
    }

    Amount _most = 0;
    Amount _count = 1;
};

}  // namespace

VIEW_CLASS(pop_bag_item_use, PopBagItemUse, {.desc = "使用道具", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
