// Confirms the purchase of one entry of the soul shop.
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/xiahun_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/xiahun/xiahun_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the goods and the price it was opened with and, on confirmation, sends the entry's slot
// number to XiahunCtrl.
class PopXiaTips : public View<XiaTipsArgs> {
    void initWidget() override {
        child<ItemCell>(widget("pnlGoodsItem"), "itemView").show(args().info);
        showGoodsName(text("lblName"), args().info.goodsId);
        image("imgGoldIngot").loadTexture(iconMgr::getGoodsSmallIconPath(args().needNum.goodsId));
        // Despite the label's name, this is the price to pay, not the amount held.
        text("lblOwnNumber").setString(args().needNum.amount);
    }

    void initEventFunc() override {
        onClick("btnCance", [this] { close(); });
        // The window closes as soon as the request is sent; the shop page redraws itself when the
        // model reports the purchase.
        onClick("btnSure", [this] {
            ctrl<XiahunCtrl>().buyGoods(args().index);
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_xia_tips, PopXiaTips, {.desc = "兑换确认", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
