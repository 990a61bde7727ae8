// What raising the pool a level gives, and the raise itself once the pool has the experience.
#include "game/common/item/item_cell.h"
#include "game/homeland/wish/wish_ctrl.h"
#include "game/homeland/wish/wish_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Reads the pool's level and whether it can rise once, on opening, and does not follow later
// changes.
class PopWishUpgradePreview : public View<> {
    void initWidget() override {
        const WishModel& wish = model<WishModel>();
        text("txtDes1").setString(fillText("观音殿$1级", wish.getLevel()));
        text("txtDes2").setString(fillText("观音殿$1级", wish.getLevel() + 1));
        Widget& goods = widget("pnlGood");
        // Rewards are looked up by the level being left, not the one reached: going from 3 to 4
        // shows those of 3.
        for (const GoodsAmount& reward : WishModel::getUpReward(wish.getLevel())) {
            auto& cell = goods.add<ItemCell>();
            cell.show(reward);
            cell.showGoodsName();
        }
        // Exactly one button shows: the raise when it is possible, otherwise a plain confirmation
        // that only closes.
        const bool can = wish.isCanUpgrade();
        widget("btnUpgrade").setVisible(can);
        widget("btnSure").setVisible(!can);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        // The popup goes first, then the request is sent, so a second tap cannot ask for another
        // level from here.
        onClick("btnUpgrade", [this] {
            close();
            ctrl<WishCtrl>().wishingPoolLevelUp();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_wish_upgrade_preview, PopWishUpgradePreview,
           {.desc = "观音殿升级预览", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
