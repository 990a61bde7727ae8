#include "game/stores/open/open_ctrl.h"

#include "ui/view_mgr.h"

namespace cloudstep {

void OpenCtrl::init() {
    getModel().EVENT_TAPPED_CLOSED.subscribe(guard([](const std::string& why) { viewMgr().showTip(why); }));
    addEvent(M_SystemOpen::onSynData, [this](const M_SystemOpen::SystemInfo& opened) {
        if (!opened.blank()) getModel().onSysOpen(opened);
    });
}

void OpenCtrl::getSystemInfo() {
    request(M_SystemOpen::getSystemInfo,
            [this](const M_SystemOpen::SystemInfo& info) { getModel().setOpenSysList(info); });
}

}  // namespace cloudstep
