/*
 * Numbers and frames requests, and keeps each in _pending until it is completed or dropped. A
 * repeating check sends overdue ones again with the same bytes and request id. A reply is matched
 * by serial and message id, decoded into the request's receiver, and delivered by complete().
 * Pushes are taken in serial order and go to the one listener of their id. Handlers may send,
 * reset or disconnect in the middle of this, so the code carries ids and copies across such calls,
 * not iterators into _pending.
 */
#include "net/net_msg.h"

#include <algorithm>

#include "net/message_map.h"
#include "net/net_mgr.h"
#include "pb/auth.h"
#include "pb/errors/system.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// In seconds, and used twice: as the interval of the check and as the age at which a request is
// due. A request is thus sent again some 3 to 6 seconds after it last went out.
constexpr double MSG_SEND_OVERTIME = 3;

bool worthLogging(MessageId id) {
    return id != M_Auth::heartbeat.id;
}

// Logs a body that does not decode with the message's name and the packet's request id or push id.
bool decodeFor(Receiver& receiver, const Packet& packet, std::string_view serialName) {
    // Unpacking and decoding fail alike here; the receiver sees the body only if it could be
    // unpacked.
    const std::optional<std::string> body = packet.unpackBody();
    if (body && receiver.decode(*body)) return true;
    const MessageRecord* record = getProtoById(packet.messageId);
    log4net.error("decode proto failed: {} id:0x{:x} {}:{}", record ? record->fullname : "?", packet.messageId,
                  serialName, packet.serial);
    return false;
}

}  // namespace

void NetMsg::send(Call call) {
    const Message message = call.message;
    // Skips ids that are still pending, so that a reply can match only one request. The size check
    // ends the search when so many are pending that no id may be free.
    do {
        _lastRequestId = nextSerial(_lastRequestId);
    } while (findPending(_lastRequestId) != _pending.end() && _pending.size() < kLargestSerial);
    const int requestId = _lastRequestId;
    if (worthLogging(message.id)) {
        log4net.info("[Msg:send] id:0x{:x}", message.id);
        log4net.info("[Msg:_pushRequest] id:0x{:x} requestId:{}", message.id, requestId);
    }

    // The body is read here, before the call is moved into the list below.
    const std::optional<std::string> packet = frameRequest(message.id, requestId, call.body);
    _pending.push_back({.requestId = requestId,
                        .call = std::move(call),
                        .packet = packet.value_or(""),
                        .firstSentMs = service<Clock>().nowMs()});
    if (packet) return transmit(_pending.back());
    log4net.warn("the body of {} is too long to send", message.name);
    // Even this failure arrives by timer, so the refusal handler does not run before send() has
    // returned.
    timerAfter(0, [this, requestId] { complete(requestId, SystemError::messageTooLong); });
}

bool NetMsg::on(const Message& push, std::unique_ptr<Receiver> listener) {
    std::shared_ptr<Receiver>& slot = _listeners[push.id];
    // A listener whose owner is gone gives up its place; one that still listens keeps it, and the
    // new one is turned down.
    if (slot && slot->listening()) {
        log4net.error("{} proto already registed {}", push.id, push.name);
        return false;
    }
    slot = std::move(listener);
    return true;
}

// The body is decoded only on success; with any other code the request goes straight to its
// refusal handler.
void NetMsg::onReceiveC2S(const Packet& reply) {
    if (worthLogging(reply.messageId)) {
        log4net.info("[Msg:onReceiveC2S] id:0x{:x} requestId:{}", reply.messageId, reply.serial);
    }
    const auto request = findPending(reply.serial);
    if (request == _pending.end() || request->call.message.id != reply.messageId) {
        // Nothing is wrong when a request that was sent twice is answered twice.
        if (worthLogging(reply.messageId)) log4net.warn("[ReceiveC2S] requestId not find {}", reply.serial);
        return;
    }
    // Left pending, it would be sent again for ever under the spinner, so it fails as a refusal would.
    if (reply.errorCode == SystemError::success && !decodeFor(*request->call.receiver, reply, "requestId")) {
        return complete(reply.serial, SystemError::serialize);
    }
    complete(reply.serial, reply.errorCode);
}

void NetMsg::onReceiveS2C(const Packet& push) {
    log4net.info("[Msg:onReceiveS2C] id:0x{:x} pushId:{}", push.messageId, push.serial);
    if (!_dealPushMsg) return;
    // After a reset there is no last id, so the first push is taken whatever its serial. Later, if
    // 8 should follow 7 and 9 comes, the listeners get 7 and 9, the push is dropped, and 7 stays
    // the last id.
    if (_lastPushId && push.serial != nextSerial(*_lastPushId)) {
        const int last = *_lastPushId;
        contain("push", [&] { PUSHID_ERR.fire(last, push.serial); });
        return;
    }
    // A push that does not decode still counts as received: the server would only send it again, and every push
    // after it would be held back behind it.
    _lastPushId = push.serial;
    const auto found = _listeners.find(push.messageId);
    if (found == _listeners.end()) return;
    // This copy keeps the receiver alive while its handler runs, even if on() replaces the one in
    // the map meanwhile.
    const std::shared_ptr<Receiver> listener = found->second;
    if (decodeFor(*listener, push, "pushId")) contain("push", [&] { listener->deliver(); });
}

void NetMsg::startCheckReqOvertime() {
    timerRepeats(MSG_SEND_OVERTIME, "CHECK_OVERTIME", [this] { resendOlderThan(MSG_SEND_OVERTIME); });
}

void NetMsg::stopCheckReqOvertime() {
    cancelTimer("CHECK_OVERTIME");
}

// Drops the first pending request of that kind without running its handlers; others of the same
// kind stay.
void NetMsg::removeNoUseCacheMsg(const Message& message) {
    const auto found = std::find_if(_pending.begin(), _pending.end(),
                                    [&](const Pending& request) { return request.call.message.id == message.id; });
    if (found != _pending.end()) _pending.erase(found);
}

// The pending requests go without a word to their handlers, while the push listeners stay
// registered.
void NetMsg::reset() {
    _pending.clear();
    _lastRequestId = 0;
    _lastPushId.reset();
    _dealPushMsg = true;
}

size_t NetMsg::pendingCount() const {
    // Heartbeats are left out, so they do not make an idle connection look busy.
    return std::count_if(_pending.begin(), _pending.end(),
                         [](const Pending& request) { return request.call.message.id != M_Auth::heartbeat.id; });
}

size_t NetMsg::pendingCount(const Message& message) const {
    return std::count_if(_pending.begin(), _pending.end(),
                         [&](const Pending& request) { return request.call.message.id == message.id; });
}

std::optional<double> NetMsg::oldestPendingSinceMs(bool underTheSpinner) const {
    std::optional<double> oldest;
    for (const Pending& request : _pending) {
        if (underTheSpinner && request.call.spinner != Spinner::Shown) continue;
        // Takes the time of the first sending, so a request sent again does not look younger. An
        // empty result means that nothing matched.
        oldest = std::min(oldest.value_or(request.firstSentMs), request.firstSentMs);
    }
    return oldest;
}

std::vector<int> NetMsg::pendingIdsUnderTheSpinner() const {
    std::vector<int> ids;
    for (const Pending& request : _pending) {
        if (request.call.spinner == Spinner::Shown) ids.push_back(request.requestId);
    }
    return ids;
}

std::vector<NetMsg::Pending>::iterator NetMsg::findPending(int requestId) {
    return std::find_if(_pending.begin(), _pending.end(),
                        [requestId](const Pending& request) { return request.requestId == requestId; });
}

// A failed write reports the loss at once, and its listeners may change what is pending.
void NetMsg::transmit(Pending& request) {
    request.sentMs = service<Clock>().nowMs();
    // Sending can lead to a reset that destroys the request, so the bytes are copied and the
    // request is not touched afterwards.
    const std::string packet = request.packet;
    service<NetMgr>().send(packet, request.call.spinner);
}

void NetMsg::resendOlderThan(double seconds) {
    const double latestMs = service<Clock>().nowMs() - seconds * 1000;
    // The ids are gathered first because transmit() may change the list under a running loop. Each
    // is then looked up again and skipped if it has gone.
    std::vector<int> due;
    for (const Pending& request : _pending) {
        if (request.sentMs <= latestMs) due.push_back(request.requestId);
    }
    for (const int requestId : due) {
        if (const auto request = findPending(requestId); request != _pending.end()) transmit(*request);
    }
}

void NetMsg::complete(int requestId, ErrorCode errorCode) {
    const auto request = findPending(requestId);
    if (request == _pending.end()) return;
    // Taken out of the list before any handler runs: a handler that sends would move the list's
    // elements, and a second answer must find nothing.
    const Call call = std::move(request->call);
    _pending.erase(request);

    contain(call.message.name,
            [&] { errorCode == SystemError::success ? call.receiver->deliver() : call.onRefused(errorCode); });
    // Contained apart from the handler above, so that a failure there does not keep this one from
    // running.
    contain(call.message.name, [&] { call.onAnswered(); });

    const auto blocks = [](const Pending& other) { return other.call.spinner == Spinner::Shown; };
    // Looked at after the handlers, so a request they have just sent under the spinner keeps it
    // up. Of two such requests, the first to finish leaves it showing and the second hides it.
    if (call.spinner == Spinner::Shown && std::none_of(_pending.begin(), _pending.end(), blocks)) {
        service<NetMgr>().hideBlock();
    }
}

}  // namespace cloudstep
