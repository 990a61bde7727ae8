/*
 * Passes the game's calls on and keeps nothing but two references. Requests, listeners and pending
 * counts go to the message layer, while disconnecting, resetting and the connection state go to
 * NetMgr. Hence closing does not itself touch the pending requests.
 */
#include "net/session.h"

#include "net/net_mgr.h"
#include "net/net_msg.h"
#include "platform/services.h"

namespace cloudstep {

Session::Session() : _mgr(service<NetMgr>()), _msg(service<NetMsg>()) {}

void Session::request(Call call) {
    _msg.send(std::move(call));
}

bool Session::addEventListener(const Message& push, std::unique_ptr<Receiver> listener) {
    return _msg.on(push, std::move(listener));
}

void Session::removeEventListener(const Message& push) {
    _msg.off(push);
}

void Session::close() {
    _mgr.disconnect();
}

void Session::reset() {
    _mgr.reset();
}

bool Session::isConnected() const {
    return _mgr.isConnected();
}

size_t Session::pendingCount() const {
    return _msg.pendingCount();
}

size_t Session::pendingCount(const Message& request) const {
    return _msg.pendingCount(request);
}

Session& session() {
    return service<Session>();
}

}  // namespace cloudstep
