/*
 * A fetched reply replaces the model's set of open systems, whereas a non-blank push adds to it
 * and fires events.
 */
#include "game/stores/open/open_ctrl.h"

#include "ui/view_mgr.h"

namespace cloudstep {

void OpenCtrl::init() {
    addEvent(M_SystemOpen::onSynData, [this](const M_SystemOpen::SystemInfo& opened) {
        if (!opened.blank()) getModel().onSysOpen(opened);
    });
}

bool OpenCtrl::isFuncOpen(SystemId system) const {
    // A reached level passes here even when the server's list lacks the system.
    if (getModel().mayPress(system)) return true;
    viewMgr().showTip(getModel().refusalOf(system));
    return false;
}

void OpenCtrl::getSystemInfo() {
    request(M_SystemOpen::getSystemInfo,
            [this](const M_SystemOpen::SystemInfo& info) { getModel().setOpenSysList(info); });
}

}  // namespace cloudstep
