// The packet layer: it owns the socket, hands each arriving packet to the message layer and keeps the heartbeat.
#pragma once

#include <string>

#include "net/net_proto.h"
#include "net/net_socket.h"

namespace cloudstep {

class NetMgr : public Timed<Owner> {
public:
    Event<> CONNECTED;
    Event<std::string> CONNECT_FAILED;
    Event<std::string> DISCONNECT;
    // Gives the seconds since the last heartbeat reply. The socket stays open.
    Event<double> HEART_TIMEOUT;
    // The first packet of a connection has come, before it is handled: a stopped server still takes connections.
    Event<> ANSWERED;

    void init();

    void connect(const std::string& host, int port);
    void disconnect();
    // Forgets the server session: its pending requests, its numbering and its missed heartbeats.
    void reset();
    bool isConnected() const { return _socket.isConnected(); }
    void send(std::string_view packet, Spinner spinner);

    // Hears when the spinner should show (true) and hide (false).
    void setUiBlockCall(Callback<bool> uiBlockCall) { _uiBlockCall = std::move(uiBlockCall); }
    void showBlock() const { _uiBlockCall(true); }
    void hideBlock() const { _uiBlockCall(false); }

private:
    void onConnected();
    void onEnded();
    void receive(std::string_view bytes);
    void sendBeat();

    NetSocket _socket;
    PacketStream _stream;
    Callback<bool> _uiBlockCall;
    bool _answered = false;
    int _missedBeats = 0;
    double _lastBeatReplyMs = 0;
};

}  // namespace cloudstep
