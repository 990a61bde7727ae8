/*
 * Passes a controller's toasts, push listeners and calls on to the view manager and the session.
 */
#include "game/base/ctrl_base.h"

#include "game/base/enter_registry.h"
#include "net/session.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void CtrlBase::showErrorMsg(ErrorCode code) {
    viewMgr().showErrorMsg(code);
}

bool CtrlBase::isConnected() {
    return session().isConnected();
}

void CtrlBase::listen(const Message& push, std::unique_ptr<Receiver> receiver) {
    session().addEventListener(push, std::move(receiver));
}

void CtrlBase::send(Call call) {
    // Has to precede the move: while loads are being sent, it counts the call and sets its
    // handlers.
    service<EnterRegistry>().noteRequest(call);
    session().request(std::move(call));
}

}  // namespace cloudstep
