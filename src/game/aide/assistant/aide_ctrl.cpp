/*
 * Sends the assistant's requests and passes the replies to the model. A run is logged before its
 * popup opens, so the popup's first read finds the new rows.
 */
#include "game/aide/assistant/aide_ctrl.h"

#include "game/aide/assistant/aide_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void AideCtrl::setScheme(const M_Role::SchemeData& data) {
    // The callback keeps its own copy of the record, since the reply can arrive after the caller's
    // data is gone.
    request(M_Role::setScheme, data, [this, data] { getModel().updateScheme(data); });
}

void AideCtrl::getSchemeData() {
    request(M_Role::getSchemeData, [this](const M_Role::SchemeData& reply) { getModel().updateScheme(reply); });
}

void AideCtrl::executeScheme(int tab) {
    request(M_Role::executeScheme, std::int64_t{tab}, [this, tab](const M_Role::XZSData& reply) {
        getModel().addLog(reply, tab);
        if (reply.list.empty()) return viewMgr().showTip("上仙，当前无可执行玩法");
        // A log already open for the tab adds the new rows itself.
        if (!viewMgr().findShowPopUI(pop_aide_log.name)) viewMgr().showUI(pop_aide_log, {.index = tab});
    });
}

}  // namespace cloudstep
