// The game's way to the server, in front of the message and packet layers. Controllers use it through CtrlBase.
#pragma once

#include <memory>
#include <type_traits>

#include "net/message.h"

namespace cloudstep {

class NetMgr;
class NetMsg;

class Session {
public:
    Session();

    // One of the callbacks runs once, however long the reply takes, unless the session is reset first.
    template <class Body, class Reply>
    void request(Request<Body, Reply> message, const std::type_identity_t<Body>& body,
                 const std::type_identity_t<Callback<Reply>>& onReply = {}, const Callback<ErrorCode>& onRefused = {},
                 Spinner spinner = Spinner::Shown) {
        request(makeCall(message, body, onReply, onRefused, spinner));
    }
    void request(Call call);

    // False when the push already has a listener.
    template <class Body>
    bool addEventListener(Push<Body> push, const std::type_identity_t<Callback<Body>>& listener) {
        return addEventListener(push, std::unique_ptr<Receiver>(new ReceiverOf<Body>(listener)));
    }
    bool addEventListener(const Message& push, std::unique_ptr<Receiver> listener);
    void removeEventListener(const Message& push);

    // Disconnects; pending requests stay.
    void close();
    // Drops the pending requests and starts the numbering afresh.
    void reset();
    bool isConnected() const;
    // How many requests, heartbeats aside, still wait for their replies.
    size_t pendingCount() const;
    // How many requests of that message still wait for their replies.
    size_t pendingCount(const Message& request) const;

private:
    NetMgr& _mgr;
    NetMsg& _msg;
};

Session& session();

}  // namespace cloudstep
