/*
 * Connects recycling to the other features: it registers the controller, fills in the service
 * through which tabs are created and sales are sent, keeps busy disciples off the lists, and makes
 * both windows jump targets.
 */
#include "game/base/enter_game.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_tab.h"
#include "game/roster/recycle/recycle_windows.h"
#include "game/stores/open/jump_ctrl.h"

namespace cloudstep {
void installRecycle() {
    registerCtrl<RecycleCtrl>("recycle");
    service<RecycleHooks>().createTab = [](Widget& panel, RecycleConst::ItemType kind) -> RecyclePanel& {
        return RecycleTab::create(panel, kind);
    };
    service<RecycleHooks>().selling = [](const M_Recycle::Sale& sale) { ctrl<RecycleCtrl>().selling(sale); };
    // A busy disciple is offered by no recycle tab either.
    model<DiscipleModel>().addRecycleVeto([](ItemId disciple) { return recycleBusyOf(disciple).has_value(); });
    ctrl<JumpCtrl>().addJumpTarget(sys_recycle,
                                   [](const JumpParam& param) { return RecycleArgs{.index = param.index}; });
    ctrl<JumpCtrl>().addJumpTarget(sys_recycle_sale, [](const JumpParam& param) {
        RecycleSaleArgs sale{.index = param.index};
        // An empty title leaves the default title of RecycleSaleArgs in place.
        if (!param.titleStr.empty()) sale.titleStr = param.titleStr;
        return sale;
    });
}

}  // namespace cloudstep
