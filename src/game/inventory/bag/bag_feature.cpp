#include "game/base/enter_game.h"
#include "game/base/windows/bag_windows.h"
#include "game/common/item/item_taps.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/inventory/bag/bag_screens.h"
#include "game/stores/bag/bag_hooks.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_hooks.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

WindowRow popupRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP, .open = VC::TOBIG};
}

bool showsItsContents(const GoodsRow& box) {
    return (box.subType == UseSubType::randomBox || box.subType == UseSubType::choiceBox) && !box.isShowList;
}

}  // namespace

void installBag() {
    registerCtrl<BagCtrl>("bag");
    service<BagHooks>().compound = [](const M_Bag::CompoundRequest& chips, GoodsId chip) {
        ctrl<BagCtrl>().compound(chips, chip);
    };
    service<RoleHooks>().getLeaderData = [] { return model<BagModel>().getLeaderData(); };
    addLoad(LoadStep::bag, [] { ctrl<BagCtrl>().getAllBagInfo(); });

    addWindow<sys_bag_view>({.desc = "背包", .file = "bag/sys_bag_view", .wtype = VC::SYSTEM});
    addWindow<sys_bag_use_list>({.desc = "选择使用目标", .file = "bag/sys_bag_use_list", .wtype = VC::SYSTEM});
    addWindow<pop_bag_item_use>(popupRow("使用道具", "bag/pop_bag_item_use"));
    addWindow<pop_bag_item_use_2>(popupRow("使用直升道具", "bag/pop_bag_item_use_2"));
    addWindow<pop_bag_choose_prize>(popupRow("选择奖励", "bag/pop_bag_choose_prize"));
    addWindow<pop_bag_choose_preview>(popupRow("宝箱预览", "bag/pop_bag_choose_preview"));
    addWindow<pop_bag_full_tip>(popupRow("背包已满", "bag/pop_bag_full_tip"));
    addWindow<pop_buy_discount_good>(popupRow("折扣商品", "bag/pop_buy_discount_good"));

    const auto preview = [](GoodsId box) { viewMgr().showUI(pop_bag_choose_preview, {.goodsId = box}); };
    addItemTap(GoodsType::USE, preview, showsItsContents);
}

}  // namespace cloudstep
