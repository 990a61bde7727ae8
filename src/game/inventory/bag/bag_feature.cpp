/*
 * Connects the bag to the game: its main button, its controller, its loading step and the preview
 * of boxes. Through BagHooks and RoleHooks other features can compose chips and read the leader's
 * data without including the bag's own headers.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/bag_windows.h"
#include "game/common/item/item_taps.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/inventory/bag/bag_screens.h"
#include "game/stores/bag/bag_hooks.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/role/role_hooks.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Only random and choice boxes qualify, and a set `isShowList` takes them out again.
bool showsItsContents(const GoodsRow& box) {
    return (box.subType == UseSubType::randomBox || box.subType == UseSubType::choiceBox) && !box.isShowList;
}

}  // namespace

void installBag() {
    addMainButton(
        {.key = "BaoGuo", .window = "sys_bag_view", .text = "背包", .strip = MainStrip::features, .rank = 10});
    registerCtrl<BagCtrl>("bag");
    service<BagHooks>().compound = [](const M_Bag::CompoundRequest& chips, GoodsId chip) {
        ctrl<BagCtrl>().compound(chips, chip);
    };
    service<RoleHooks>().getLeaderData = [] { return model<BagModel>().getLeaderData(); };
    // The number of requests that getAllBagInfo() returns is not used here.
    addLoad({.name = "bag", .rank = 10}, [] { ctrl<BagCtrl>().getAllBagInfo(); });

    const auto preview = [](GoodsId box) { viewMgr().showUI(pop_bag_choose_preview, {.goodsId = box}); };
    // The condition is passed along with the preview because USE goods also include kinds that are
    // not boxes.
    addItemTap(GoodsType::USE, preview, showsItsContents);
}

}  // namespace cloudstep
