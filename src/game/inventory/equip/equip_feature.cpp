#include "game/base/enter_game.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/item/item_taps.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "game/inventory/equip/equip_tips.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void addScreens() {
    addWindow<sys_equip_main>({.desc = "装备背包", .file = "equip/sys_equip_main", .wtype = VC::SYSTEM});
    addWindow<unit_equip_main_cell>({.desc = "装备条目", .file = "equip/unit_equip_main_cell"});
    addWindow<sys_equip_info>(
        {.desc = "装备详情", .file = "equip/sys_equip_info", .wtype = VC::SYSTEM, .wneed = VC::NO});
    addWindow<sys_equip_change>({.desc = "选择装备", .file = "equip/sys_equip_change", .wtype = VC::SYSTEM});
    addWindow<sys_equip_strong_main>({.desc = "装备提升", .file = "equip/sys_equip_strong_main", .wtype = VC::SYSTEM});
    addWindow<unit_equip_strong>({.desc = "装备强化", .file = "equip/unit_equip_strong"});
    addWindow<unit_equip_refine>({.desc = "装备精炼", .file = "equip/unit_equip_refine"});
    addWindow<unit_equip_wake>({.desc = "装备升星", .file = "equip/unit_equip_wake"});
}

void addPopups() {
    addWindow<pop_once_refine>({.desc = "一键精炼", .file = "equip/pop_once_refine", .wtype = VC::POPUP});
    addWindow<pop_equip_wake_onekey>({.desc = "一键升星", .file = "equip/pop_equip_wake_onekey", .wtype = VC::POPUP});
    addWindow<pop_equip_wake_gain>({.desc = "碎片分解", .file = "equip/pop_equip_wake_gain", .wtype = VC::POPUP});
    addWindow<pop_equip_wake_choose>({.desc = "选择碎片", .file = "equip/pop_equip_wake_choose", .wtype = VC::POPUP});
    addWindow<pop_equip_wake_upgrade>({.desc = "升星成功",
                                       .file = "equip/pop_equip_wake_upgrade",
                                       .wtype = VC::POPUP,
                                       .close = true,
                                       .maskText = 0.1F});
    addWindow<pop_chip_path>({.desc = "碎片详情", .file = "equip/pop_chip_path", .wtype = VC::POPUP, .close = true});
    addWindow<pop_get_equip_path>(
        {.desc = "装备获取", .file = "equip/pop_get_equip_path", .wtype = VC::POPUP, .close = true});
    addWindow<pop_master_view>({.desc = "武学大师", .file = "equip/pop_master_view", .wtype = VC::POPUP});
}

}  // namespace

void installEquip() {
    registerCtrl<EquipCtrl>("equip");
    registerCtrl("equipTips", [] { watchEquipTips(); });
    addScreens();
    addPopups();
    addItemTap(GoodsType::EQUIP_CHIP, [](GoodsId chip) { viewMgr().showUI(pop_chip_path, {.goodsId = chip}); });
}

}  // namespace cloudstep
