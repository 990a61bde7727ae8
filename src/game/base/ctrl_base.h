// The base of every controller, which owns its feature's traffic with the server.
#pragma once

#include <memory>
#include <type_traits>

#include "net/message.h"
#include "platform/services.h"
#include "runtime/model_base.h"

namespace cloudstep {

// Handlers are plain lambdas, or Callbacks; they take the body (the error code, for a refusal) or nothing:
//
//     request(M_Bag::useItems, use, [this](const M_Bag::UseReply& reply) { ... });  // a refusal is toasted
//     request(M_Bag::sell, sale, [this] { ... });                                 // a reply without a body
//     request(M_Role::getVipData, [this](const M_Role::VipData& data) { ... });   // a request without a body
//     request(M_Bag::useItems, use, onUsed, [](ErrorCode code) { ... });          // a refusal is handled instead
//     request(M_Bag::useItems, use, onUsed, ignore);                              // ... or passed over in silence
//     requestQuietly(M_Chat::sendMessage, line);                                  // without the spinner
class CtrlBase : public Timed<Owner> {
    struct Ignore {
        void operator()() const {}
    };
    struct Toast {
        void operator()(ErrorCode code) const { showErrorMsg(code); }
    };

protected:
    static constexpr Ignore ignore{};

    // Listens to a push for the rest of the run. A push has one listener; others hear of it from the model.
    template <class Body, class OnPush>
    void addEvent(Push<Body> push, OnPush onPush) {
        listen(push, std::unique_ptr<Receiver>(new ReceiverOf<Body>(guard(onPush))));
    }

    template <class Body, class Reply, class OnReply = Ignore, class OnRefused = Toast>
    requires(!std::is_same_v<Body, NoBody>) void request(Request<Body, Reply> message,
                                                         const std::type_identity_t<Body>& body, OnReply onReply = {},
                                                         OnRefused onRefused = {}) {
        send(makeCall<Body, Reply>(message, body, guard(onReply), guard(onRefused), Spinner::Shown));
    }

    template <class Reply, class OnReply = Ignore, class OnRefused = Toast>
    void request(Request<NoBody, Reply> message, OnReply onReply = {}, OnRefused onRefused = {}) {
        send(makeCall<NoBody, Reply>(message, {}, guard(onReply), guard(onRefused), Spinner::Shown));
    }

    template <class Body, class Reply, class OnReply = Ignore, class OnRefused = Toast>
    requires(!std::is_same_v<Body, NoBody>) void requestQuietly(Request<Body, Reply> message,
                                                                const std::type_identity_t<Body>& body,
                                                                OnReply onReply = {}, OnRefused onRefused = {}) {
        send(makeCall<Body, Reply>(message, body, guard(onReply), guard(onRefused), Spinner::Hidden));
    }

    template <class Reply, class OnReply = Ignore, class OnRefused = Toast>
    void requestQuietly(Request<NoBody, Reply> message, OnReply onReply = {}, OnRefused onRefused = {}) {
        send(makeCall<NoBody, Reply>(message, {}, guard(onReply), guard(onRefused), Spinner::Hidden));
    }

    // Toasts the error table's text for the code.
    static void showErrorMsg(ErrorCode code);
    static bool isConnected();

private:
    static void listen(const Message& push, std::unique_ptr<Receiver> receiver);
    static void send(Call call);
};

// A controller with a model. It registers its push listeners in a public `void init()`.
template <class Model>
class Ctrl : public CtrlBase {
public:
    Model& getModel() const { return service<Model>(); }
};

// The one controller of that class, made on first use.
template <class T>
T& ctrl() {
    static_assert(std::is_base_of_v<CtrlBase, T>);
    return service<T>();
}

}  // namespace cloudstep
