// The lucky bag of the pool's level: a preview of what it holds, or, with the blessing full, its claim.
#include "game/common/item/item_cell.h"
#include "game/homeland/wish/wish_ctrl.h"
#include "game/homeland/wish/wish_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// One popup for two uses. Whether the bag can be claimed is read once on opening and settles the
// title and which of the two buttons shows.
class PopWishReward : public View<> {
    void initWidget() override {
        const WishModel& wish = model<WishModel>();
        const bool claim = wish.isCanGetFuDai();
        text("lblTile").setString(claim ? "领取祝福奖励" : "祝福奖励预览");
        widget("btnGet").setVisible(claim);
        widget("btnSure").setVisible(!claim);
        Widget& grid = widget("pnlGoods");
        Widget& templ = widget("pnlItem");
        // The contents go by the pool's present level, in the preview and the claim alike.
        for (const GoodsAmount& goods : WishModel::getFubaoReward(wish.getLevel())) {
            Widget& slot = templ.cloneInto(grid);
            // A clone starts with the visibility of its template, so each slot is shown
            // explicitly.
            slot.setVisible(true);
            auto& cell = child<ItemCell>(slot, "cell");
            cell.show(goods);
            cell.showGoodsName();
        }
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        // Closes at once and then asks for the bag; the popup itself shows nothing of the outcome.
        onClick("btnGet", [this] {
            close();
            ctrl<WishCtrl>().reqGetFudai();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_wish_reward, PopWishReward, {.desc = "祝福奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
