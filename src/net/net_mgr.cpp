/*
 * Links the socket to the message layer. init() subscribes to the socket's events, so it has to
 * run before connect(). Arriving bytes are gathered in a stream, cut into packets and passed to
 * NetMsg as replies or pushes. onConnected() starts the heartbeat and NetMsg's overtime check;
 * onEnded() stops both and drops a packet received in part.
 */
#include "net/net_mgr.h"

#include <utility>

#include "net/message_map.h"
#include "net/net_msg.h"
#include "pb/auth.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr double HEART_BEAT_INTERVAL = 5;
constexpr int MAX_LOSE_HEART_BEAT_TIMES = 3;

void dispatch(const Packet& packet) {
    // The direction comes from the catalogue, not from the packet, so an id that the catalogue
    // lacks can only be logged.
    const MessageRecord* record = getProtoById(packet.messageId);
    if (!record) {
        log4net.error("proto is invalid in RecvData {}", packet.messageId);
    } else if (record->type == PROTO_TYPE::C2S) {
        service<NetMsg>().onReceiveC2S(packet);
    } else {
        service<NetMsg>().onReceiveS2C(packet);
    }
}

}  // namespace

void NetMgr::init() {
    _lastBeatReplyMs = service<Clock>().sinceBootMs();
    _socket.CONNECTED.subscribe(guard([this] { onConnected(); }));
    _socket.CONNECT_FAILED.subscribe(guard([this](const std::string& error) {
        onEnded();
        CONNECT_FAILED.fire(error);
    }));
    _socket.DISCONNECT.subscribe(guard([this](const std::string& reason) {
        onEnded();
        DISCONNECT.fire(reason);
    }));
    _socket.RECEIVE_DATA.subscribe(guard([this](std::string_view bytes) { receive(bytes); }));
}

void NetMgr::connect(const std::string& host, int port) {
    // Has to precede showBlock(), as it hides the spinner.
    onEnded();
    showBlock();
    _socket.connect(host, port);
}

void NetMgr::disconnect() {
    _socket.close();
    onEnded();
}

void NetMgr::reset() {
    _missedBeats = 0;
    service<NetMsg>().reset();
}

void NetMgr::send(std::string_view packet, Spinner spinner) {
    // Without a link no reply would end the spinner, and it would lie over the dialog that offers a way out.
    if (spinner == Spinner::Shown && isConnected()) showBlock();
    _socket.send(packet);
}

// The timers start first, since a listener may close the connection again.
void NetMgr::onConnected() {
    hideBlock();
    _answered = false;
    timerRepeats(HEART_BEAT_INTERVAL, "TICK_HEART", [this] { sendBeat(); });
    service<NetMsg>().startCheckReqOvertime();
    CONNECTED.fire();
}

void NetMgr::onEnded() {
    hideBlock();
    _stream = {};
    cancelTimer("TICK_HEART");
    service<NetMsg>().stopCheckReqOvertime();
}

void NetMgr::receive(std::string_view bytes) {
    _stream.append(bytes);
    // One chunk can hold several packets or only part of one; the rest waits in the stream for the
    // next chunk.
    while (const std::optional<Packet> packet = _stream.nextFromServer()) {
        if (!std::exchange(_answered, true)) ANSWERED.fire();
        dispatch(*packet);
    }
    // Checked last, so the packets cut before the malformed one are still handled.
    if (_stream.broken()) _socket.lose("receive:malformed packet");
}

// The silence counts the time the device slept: a night asleep is no short silence.
void NetMgr::sendBeat() {
    // Counted from 0, three beats go out without an answer, and the fourth tick ends the timer and
    // reports the silence instead of sending.
    if (++_missedBeats > MAX_LOSE_HEART_BEAT_TIMES) {
        cancelTimer("TICK_HEART");
        HEART_TIMEOUT.fire((service<Clock>().sinceBootMs() - _lastBeatReplyMs) / 1000);
        return;
    }
    Call beat = makeCall<NoBody, NoBody>(M_Auth::heartbeat, {}, {}, {}, Spinner::Hidden);
    // Runs on a refusal as well, so any answer to a beat ends the count.
    beat.onAnswered = guard([this] {
        _missedBeats = 0;
        _lastBeatReplyMs = service<Clock>().sinceBootMs();
    });
    service<NetMsg>().send(std::move(beat));
}

}  // namespace cloudstep
