#include "game/base/enter_game.h"
#include "game/common/item/item_taps.h"
#include "game/roster/disciple/disciple_ctrl.h"
#include "game/roster/disciple/disciple_pages.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

WindowRow popup(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP, .open = VC::TOBIG};
}

// One that only shows something, so that a tap beside it closes it.
WindowRow notice(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP, .close = true, .maskText = 0.1F};
}

void addScreens() {
    addWindow<sys_disciple>({.desc = "道友系统", .file = "disciple/sys_disciple", .wtype = VC::SYSTEM});
    addWindow<sys_disciple_detailed>(
        {.desc = "道友培养", .file = "disciple/sys_disciple_detailed", .wtype = VC::SYSTEM, .closeCheck = true});
    addWindow<unit_upgrade_view>({.desc = "道友升级", .file = "disciple/unit_upgrade_view"});
    addWindow<unit_topo_view>({.desc = "道友进阶", .file = "disciple/unit_topo_view"});
    addWindow<unit_disciple_train>({.desc = "道友洗髓", .file = "disciple/unit_disciple_train"});
    addWindow<unit_disciple_practice>({.desc = "道友炼魂", .file = "disciple/unit_disciple_practice"});
    addWindow<unit_pill_view>({.desc = "道友丹药", .file = "disciple/unit_pill_view"});
}

void addPopups() {
    addWindow<pop_soul_details>(popup("魂魄详情", "disciple/pop_soul_details"));
    addWindow<pop_once_upgrade>(popup("一键升级", "disciple/pop_once_upgrade"));
    addWindow<pop_topo_view_success>(notice("进阶成功", "disciple/pop_topo_view_success"));
    addWindow<pop_disciple_train>(notice("潜力说明", "disciple/pop_disciple_train"));
    addWindow<pop_disciple_auto_train>(popup("一键洗髓", "disciple/pop_disciple_auto_train"));
    addWindow<pop_disciple_auto_training>(popup("洗髓中", "disciple/pop_disciple_auto_training"));
    addWindow<pop_disciple_auto_train_result>(popup("洗髓结果", "disciple/pop_disciple_auto_train_result"));
    addWindow<pop_soulmaking_success>(notice("炼魂成功", "disciple/pop_soulmaking_success"));
    addWindow<pop_lianhun_return_tips>(popup("离开炼魂", "disciple/pop_lianhun_return_tips"));
    addWindow<pop_disciple_practice>(popup("境界", "disciple/pop_disciple_practice"));
    addWindow<pop_state_success>(notice("境界激活", "disciple/pop_state_success"));
    addWindow<pop_pill_use>(popup("服用丹药", "disciple/pop_pill_use"));
    addWindow<pop_pill_attribute>(notice("丹药属性", "disciple/pop_pill_attribute"));
}

}  // namespace

void installDisciple() {
    registerCtrl<DiscipleCtrl>("disciple");
    addScreens();
    addPopups();
    addItemTap(GoodsType::DISCIPLE_SOUL, [](GoodsId id) { viewMgr().showUI(pop_soul_details, {.goodsId = id}); });
}

}  // namespace cloudstep
