// Shows what the server would return, and sends the order for good.
#include "engine/widgets/scroll_view.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr size_t kGoodsARow = 5;

class PopRecycleTipRewards : public View<RecycleTipArgs> {
    void initWidget() override {
        // Without a type the text of the layout stays as it is.
        if (args().type) text("txtTips").setString(std::string(RecycleConst::TipsContentType(*args().type)));
        // Five goods still fit the plain row; a sixth moves them all into the grid of the
        // scrolling list.
        const bool oneRow = args().goodsList.size() <= kGoodsARow;
        widget("pnlRow").setVisible(oneRow);
        widget("listView").setVisible(!oneRow);
        for (const GoodsAmount& goods : args().goodsList) {
            Widget& cell = widget("pnlTemplate").cloneInto(widget(oneRow ? "pnlRow" : "pnlGrid"));
            cell.setName("pnlGoods");
            cell.get<ItemCell>("itemView").show(goods);
            showGoodsName(cell.get<Text>("txtName"), goods.goodsId);
        }
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] { confirm(); });
    }

    void onEnter() override {
        // With nothing to return the popup closes as it opens, so an empty order cannot be
        // confirmed from it.
        if (!args().goodsList.empty()) return;
        viewMgr().showTip("没有可回收道具");
        close();
    }

    void confirm() {
        RecycleCtrl& recycling = ctrl<RecycleCtrl>();
        // The request is copied and the guard is the controller's, not this view's, so the
        // callback does not lean on this popup's members.
        const Callback<> send = recycling.guard([&recycling, previewed = args().requestData] {
            recycling.confirm(previewed);
            viewMgr().closePopView();
        });
        // The same callback either runs at once or is handed to the second popup, whose button
        // then sends the order.
        if (!args().requestData.secondConfirm) return send();
        viewMgr().showUI(pop_recycle_second_confirm, {.sureCbk = send});
    }
};

}  // namespace

VIEW_CLASS(pop_recycle_tip_rewards, PopRecycleTipRewards, {.desc = "回收预览", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
