#include "game/base/enter_game.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_tab.h"
#include "game/roster/recycle/recycle_windows.h"

namespace cloudstep {
void installRecycle() {
    registerCtrl<RecycleCtrl>("recycle");
    service<RecycleHooks>().createTab = [](Widget& panel, RecycleConst::ItemType kind) -> RecyclePanel& {
        return RecycleTab::create(panel, kind);
    };
    service<RecycleHooks>().selling = [](const M_Recycle::Sale& sale) { ctrl<RecycleCtrl>().selling(sale); };
}

}  // namespace cloudstep
