// The message layer: a request stays pending, and is sent again, until its reply comes; pushes reach their listeners
// strictly in the order of their ids. Both outlive reconnections.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "net/net_proto.h"
#include "runtime/event.h"
#include "runtime/timer.h"

namespace cloudstep {

class NetMsg : public Timed<Owner> {
public:
    // Gives the last push id handled and the one that broke the order.
    Event<int, int> PUSHID_ERR;

    void send(Call call);
    // False when the push already has a listener.
    bool on(const Message& push, std::unique_ptr<Receiver> listener);
    void off(const Message& push) { _listeners.erase(push.id); }

    void onReceiveC2S(const Packet& reply);
    void onReceiveS2C(const Packet& push);

    void startCheckReqOvertime();
    void stopCheckReqOvertime();
    void reSendAllMsg() { resendOlderThan(0); }
    // Drops one pending request of that message.
    void removeNoUseCacheMsg(const Message& message);
    // While off, pushes are dropped without counting as handled.
    void setDealPushMsg(bool deal) { _dealPushMsg = deal; }
    // Nothing until the first push of a server session, or until it is resumed.
    std::optional<int> lastPushId() const { return _lastPushId; }
    // The session goes on over a new link. The server numbers a login's pushes from 0, so a push that the old link
    // lost before any came is asked for like any later one, where the first push would else start the numbering.
    void resumeNumbering() {
        if (!_lastPushId) _lastPushId = 0;
    }
    // Starts a new server session. Pending requests go without their callbacks; listeners stay.
    void reset();

    // How many requests, heartbeats aside, still wait for their replies.
    size_t pendingCount() const;
    // How many requests of that message still wait for their replies.
    size_t pendingCount(const Message& request) const;
    // When the request that has waited longest for its reply, heartbeats included, was first sent; or of those that
    // wait under the spinner alone, as the player waits for what he tapped for.
    std::optional<double> oldestPendingSinceMs(bool underTheSpinner = false) const;
    // The ids of the requests that still wait for their replies under the spinner.
    std::vector<int> pendingIdsUnderTheSpinner() const;

private:
    struct Pending {
        int requestId;
        Call call;
        std::string packet;
        double sentMs = 0;
        double firstSentMs = 0;
    };

    std::vector<Pending>::iterator findPending(int requestId);
    void transmit(Pending& request);
    void resendOlderThan(double seconds);
    void complete(int requestId, ErrorCode errorCode);

    std::vector<Pending> _pending;  // In the order they were first sent.
    std::map<MessageId, std::shared_ptr<Receiver>> _listeners;
    int _lastRequestId = 0;
    std::optional<int> _lastPushId;
    bool _dealPushMsg = true;
};

}  // namespace cloudstep
