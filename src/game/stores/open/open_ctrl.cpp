#include "game/stores/open/open_ctrl.h"

namespace cloudstep {

void OpenCtrl::init() {
    addEvent(M_SystemOpen::onSynData, [this](const M_SystemOpen::SystemInfo& opened) {
        if (!opened.blank()) getModel().onSysOpen(opened);
    });
}

void OpenCtrl::getSystemInfo() {
    request(M_SystemOpen::getSystemInfo,
            [this](const M_SystemOpen::SystemInfo& info) { getModel().setOpenSysList(info); });
}

}  // namespace cloudstep
