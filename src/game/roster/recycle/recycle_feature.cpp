#include "game/base/enter_game.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_tab.h"
#include "game/roster/recycle/recycle_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

WindowRow popupRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP, .open = VC::TOBIG};
}

}  // namespace

void installRecycle() {
    registerCtrl<RecycleCtrl>("recycle");
    service<RecycleHooks>().createTab = [](Widget& panel, RecycleConst::ItemType kind) -> RecyclePanel& {
        return RecycleTab::create(panel, kind);
    };
    service<RecycleHooks>().selling = [](const M_Recycle::Sale& sale) { ctrl<RecycleCtrl>().selling(sale); };
    addWindow<pop_recycle_tip_rewards>(popupRow("回收预览", "recycle/pop_recycle_tip_rewards"));
    addWindow<pop_recycle_second_confirm>(popupRow("回收二次确认", "recycle/pop_recycle_second_confirm"));
    addWindow<pop_recycle_option_disciple>(popupRow("道友重生选项", "recycle/pop_recycle_option_disciple"));
    addWindow<pop_recycle_option_equip>(popupRow("装备重生选项", "recycle/pop_recycle_option_equip"));
}

}  // namespace cloudstep
