// The pool rose a level: the rewards of the level it left.
#include "game/common/item/item_cell.h"
#include "game/homeland/wish/wish_model.h"
#include "game/homeland/wish/wish_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kUpgradeEffect = 5055;

// The level comes with the arguments and not from the model, which may already hold the new one.
class PopWishUpgrade : public View<WishUpgradeArgs> {
    void initWidget() override {
        Widget& goods = widget("pnlGood");
        for (const GoodsAmount& reward : WishModel::getUpReward(args().level)) {
            auto& cell = goods.add<ItemCell>();
            cell.show(reward);
            // Set after show so that this text is the one that stays: an amount of 5 reads with an
            // "x" before it.
            cell.setNumberString("x" + numberText(reward.amount));
            cell.setCountVisible(true);
            cell.showGoodsName();
        }
        // Loops and is not removed on its own, so it plays for as long as the popup is open.
        playEffect(kUpgradeEffect, {.parent = &widget("pnlEffect"), .loop = true, .autoRemove = false});
    }
};

}  // namespace

VIEW_CLASS(pop_wish_upgrade, PopWishUpgrade, {.desc = "观音殿升级", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
