/*
 * Drives one TCP socket from two timers. connect() starts both: CON_TRY repeats the attempt, and
 * TICK looks for the connection until it stands and reads bytes from then on. Every way out goes
 * through close(), which stops the timers and clears the retry count, so that the next connect()
 * starts afresh.
 */
#include "net/net_socket.h"

#include "runtime/device.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr int CONNECT_TRY_TIMES = 3;
constexpr double CONNECT_TRY_INTERVAL = 2;
constexpr double SOCKET_TICK_TIME = 0.01;

}  // namespace

void NetSocket::connect(const std::string& host, int port) {
    if (_status != SOCKET_STAUTS::DISCONNECT) close();
    log4socket.info("[Net:connect] {}:{}", host, port);
    _host = host;
    _port = port;
    _status = SOCKET_STAUTS::CONNECTTING;
    timerRepeats(
        CONNECT_TRY_INTERVAL, "CON_TRY", [this] { retry(); }, CONNECT_TRY_TIMES);
    timerRepeats(SOCKET_TICK_TIME, "TICK", [this] { isConnected() ? receiveBytes() : noticeConnection(); });
    // Comes after the timers are set, since an attempt that succeeds at once cancels CON_TRY
    // through noticeConnection().
    attempt();
}

void NetSocket::send(std::string_view bytes) {
    if (!isConnected() || _socket.send(bytes)) return;
    log4socket.warn("[Net send failed] send:{}", _socket.error());
    lose(std::string(_socket.error()));
}

void NetSocket::close() {
    log4socket.info("[Net:disconnect]");
    _status = SOCKET_STAUTS::DISCONNECT;
    _retries = 0;
    ++_closeCount;
    cancelTimer("CON_TRY");
    cancelTimer("TICK");
    _socket.close();
}

void NetSocket::lose(const std::string& reason) {
    // Closing comes before the event, so a handler may call connect() without its new connection
    // being closed afterwards.
    close();
    DISCONNECT.fire(reason);
}

// An attempt that is still under way is left to finish.
void NetSocket::attempt() {
    if (_socket.state() == TcpSocket::State::Closed) _socket.connect(_host, _port, device().isIPv6Only(_host));
    noticeConnection();
}

void NetSocket::retry() {
    log4socket.info("[Net connect try] {}", ++_retries);
    attempt();
    if (isConnected() || _retries < CONNECT_TRY_TIMES) return;
    const std::string error = _socket.error();
    log4socket.warn("[Net connect failed] {}", error);
    close();
    CONNECT_FAILED.fire(error);
}

void NetSocket::noticeConnection() {
    if (_socket.state() != TcpSocket::State::Connected) return;
    log4socket.info("[Net connect suc]");
    cancelTimer("CON_TRY");
    _status = SOCKET_STAUTS::CONNECTED;
    CONNECTED.fire();
}

void NetSocket::receiveBytes() {
    std::string bytes;
    const bool open = _socket.receive(bytes) && _socket.send();
    const int closeCount = _closeCount;
    // Bytes that came in before the link failed are still delivered. A handler may close or
    // reconnect here; the count then differs, and the old failure is not charged to the new
    // connection.
    if (!bytes.empty()) RECEIVE_DATA.fire(bytes);
    if (open || closeCount != _closeCount) return;
    log4socket.warn("[Net receive failed] {}", _socket.error());
    lose("receive:" + _socket.error());
}

}  // namespace cloudstep
