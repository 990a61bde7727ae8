// The one connection to the game server: it connects with retries, polls for bytes and knows nothing of packets.
#pragma once

#include <string>
#include <string_view>

#include "platform/tcp_socket.h"
#include "runtime/event.h"
#include "runtime/timer.h"

namespace cloudstep {

class NetSocket : public Timed<Owner> {
public:
    Event<> CONNECTED;
    Event<std::string> CONNECT_FAILED;
    Event<std::string> DISCONNECT;
    Event<std::string_view> RECEIVE_DATA;

    // Closes first. The outcome comes as CONNECTED or CONNECT_FAILED.
    void connect(const std::string& host, int port);
    // Dropped unless connected.
    void send(std::string_view bytes);
    // Fires no event.
    void close();
    // Closes and fires DISCONNECT.
    void lose(const std::string& reason);
    bool isConnected() const { return _status == SOCKET_STAUTS::CONNECTED; }

private:
    enum class SOCKET_STAUTS { DISCONNECT, CONNECTTING, CONNECTED };

    void attempt();
    void retry();
    void noticeConnection();
    void receiveBytes();

    TcpSocket _socket;
    SOCKET_STAUTS _status = SOCKET_STAUTS::DISCONNECT;
    std::string _host;
    int _port = 0;
    int _retries = 0;
    // Tells a poll whether its handlers closed the connection that it was reading.
    int _closeCount = 0;
};

}  // namespace cloudstep
