// Previews what one level-up item does to its target, and spends it in front of the window that shows such growth.
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/inventory/bag/bag_screens.h"
#include "game/inventory/bag/fast_use.h"
#include "game/inventory/bag/views/fast_use_target.h"
#include "game/inventory/gear/gear_widgets.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The id is that of the target, so for equipZS it belongs to a disciple, not to a piece of
// equipment.
void showGrowth(FastUseType kind, ItemId target) {
    ViewMgr& views = viewMgr();
    switch (kind) {
        case FastUseType::exp: views.showUI(sys_disciple_detailed, {.itemId = target}); break;
        case FastUseType::meridian: service<MeridianFacts>().show(target); break;
        case FastUseType::equipQH: showAfresh(sys_equip_strong_main, {.itemId = target}); break;
        case FastUseType::equipSX:
            showAfresh(sys_equip_strong_main, {.itemId = target, .opIndex = EquipPage::SHOW_UP_STAR});
            break;
        case FastUseType::equipZS: views.showUI(sys_exclusive_forge, {.opIndex = 1, .itemId = target}); break;
        case FastUseType::daofa: showAfresh(sys_daofa_strong_main, {.itemId = target}); break;
    }
}

class PopBagItemUse2 : public View<FastUseArgs> {
    void initWidget() override {
        const BagModel& bag = model<BagModel>();
        // In these arguments itemId is the record to be raised, while goodsId is the item to be
        // spent.
        const Item& target = bag.item(args().itemId);
        showFastUseTarget(child<ItemCell>("pnlGoodsItem"), text("lblName"), target.goodsId);
        // The first number is all that is held of the goods and the second the one piece needed,
        // so twelve held reads 12/1.
        child<RichText>("pnlConsume")
            .setString(fillText("消耗:<img scale=0.5 path='$1'/><font color=#20A539>$2</font>/1",
                                iconMgr::getGoodsIconPath(args().goodsId), bag.getGoodsCountById(args().goodsId)));

        const FastUseStep step = getFastUseStep(args().useType, target);
        // Empty for meridian, whose node texts stand without a caption.
        text("lblNumberTilte").setString(step.title);
        text("lblOlbNum").setString(step.before);
        text("lblNewNum").setString(step.after);
    }

    void initEventFunc() override {
        onClick("btnCance", [this] { close(); });
        onClick("btnSure", [this] { confirm(); });
    }

    // The order matters: the growth window goes up first, so it is already open when the request
    // is sent. The target list is closed after that, because it holds copies made before the
    // spending and would show old levels.
    void confirm() {
        // A copy, so the values do not depend on this view while other windows open and close.
        const FastUseArgs use = args();
        showGrowth(use.useType, use.itemId);
        ctrl<BagCtrl>().useUpLevelItem({.useNum = 1, .itemId = use.itemId, .goodsId = use.goodsId}, use.useType);
        viewMgr().closeUI(sys_bag_use_list);
        close();
    }
};

}  // namespace

VIEW_CLASS(pop_bag_item_use_2, PopBagItemUse2, {.desc = "使用直升道具", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
