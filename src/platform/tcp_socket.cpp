/*
 * Drives a non-blocking connection by polling. connect() starts the handshake and state() must
 * then be called until it sees the end of it, since send() and receive() move no bytes before
 * `_state` is Connected. Bytes that the system refuses wait in `_unsent` for the next send(). Each
 * failure goes through close(), which drops those bytes and keeps the reason. The listener binds a
 * loopback port and wraps what it accepts as connected sockets.
 */
#include "platform/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#if __has_include(<linux/sockios.h>)
#include <linux/sockios.h>
#endif
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr int kHandleFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
// A peer that never stops sending must not hold up the frame.
constexpr size_t kMostBytesAtOnce = 1 << 20;
constexpr size_t kKeptCapacity = 64 << 10;

void switchOn(int handle, int level, int option) {
    const int on = 1;
    setsockopt(handle, level, option, &on, sizeof on);
}

// Reads errno, so it must directly follow the failed call. An interrupted call counts too: it is
// made again with the next send or receive.
bool wouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

TcpSocket::TcpSocket(int connected) : _handle(connected), _state(State::Connected) {
    switchOn(_handle, IPPROTO_TCP, TCP_NODELAY);
}

TcpSocket::TcpSocket(TcpSocket&& other) noexcept {
    *this = std::move(other);
}

// Swapping leaves the old connection in `other`, whose destructor closes it, so no handle is
// closed twice or lost.
TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    std::swap(_handle, other._handle);
    std::swap(_state, other._state);
    _error.swap(other._error);
    _unsent.swap(other._unsent);
    return *this;
}

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::connect(const std::string& host, int port, bool ipv6) {
    // Also drops bytes queued for the former connection, which must not reach the new peer.
    close();
    const addrinfo wanted{
        .ai_flags = AI_NUMERICSERV, .ai_family = ipv6 ? AF_INET6 : AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        return close(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, &freeaddrinfo);
    _handle = socket(address->ai_family, SOCK_STREAM | kHandleFlags, 0);
    // EINPROGRESS is the usual answer of a non-blocking connect: state() learns the outcome later.
    if (_handle < 0 || (::connect(_handle, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS)) {
        return close(std::strerror(errno));
    }
    switchOn(_handle, IPPROTO_TCP, TCP_NODELAY);
    _state = State::Connecting;
    // Stands as the reason for as long as the connect is undecided; a failure or close() replaces
    // it.
    _error = "timeout";
}

TcpSocket::State TcpSocket::state() {
    pollfd writable{.fd = _handle, .events = POLLOUT};
    // The poll does not wait. A connect that has ended makes the handle ready whether it succeeded
    // or failed, so SO_ERROR has to tell which.
    if (_state != State::Connecting || poll(&writable, 1, 0) <= 0) return _state;
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(_handle, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error == 0) {
        _state = State::Connected;
    } else {
        close(std::strerror(error));
    }
    return _state;
}

bool TcpSocket::receive(std::string& bytes) {
    return receive(bytes, kMostBytesAtOnce);
}

bool TcpSocket::receive(std::string& bytes, size_t most) {
    char piece[16384];
    for (size_t total = 0; _state == State::Connected && total < most;) {
        // Asks for no more than is left of `most`: with 20000, first up to 16384 bytes and then,
        // if all came, 3616.
        const ssize_t count = recv(_handle, piece, std::min(sizeof piece, most - total), 0);
        if (count > 0) {
            bytes.append(piece, count);
            total += count;
        } else if (count < 0 && wouldBlock()) {
            break;
        } else {
            // A count of 0 is the peer's end of stream. What was appended before it stays in
            // `bytes`, though the result is false.
            close();
        }
    }
    return _state != State::Closed;
}

size_t TcpSocket::queuedInSystem() const {
#ifdef TIOCOUTQ
    int queued = 0;
    if (_handle >= 0 && ioctl(_handle, TIOCOUTQ, &queued) == 0 && queued > 0) return static_cast<size_t>(queued);
#endif
    return 0;
}

size_t TcpSocket::unsentInSystem() const {
#ifdef SIOCOUTQNSD
    int unsent = 0;
    if (_handle >= 0 && ioctl(_handle, SIOCOUTQNSD, &unsent) == 0 && unsent > 0) return static_cast<size_t>(unsent);
#endif
    return 0;
}

bool TcpSocket::send(std::string_view bytes) {
    if (_state == State::Closed) return false;
    // Joins the older bytes so that the order holds, also while still connecting.
    _unsent += bytes;
    while (_state == State::Connected && !_unsent.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE
        // and by default end the process.
        const ssize_t count = ::send(_handle, _unsent.data(), _unsent.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            _unsent.erase(0, count);
        } else if (wouldBlock()) {
            break;
        } else {
            close();
        }
    }
    // What a burst grew it to goes as the system takes it, as a connection lives long and most of it idle.
    if (_unsent.capacity() > kKeptCapacity && _unsent.capacity() > 2 * _unsent.size()) _unsent.shrink_to_fit();
    return _state != State::Closed;
}

void TcpSocket::shutdownSending() {
    // Does not flush `_unsent`, so call it once hasUnsent() is false.
    if (_state == State::Connected) shutdown(_handle, SHUT_WR);
}

void TcpSocket::close(std::string reason) {
    // The handle is forgotten as it is closed, so closing again cannot hit a descriptor reused
    // elsewhere.
    if (_handle >= 0) ::close(std::exchange(_handle, -1));
    _state = State::Closed;
    _error = std::move(reason);
    _unsent.clear();
}

TcpListener::TcpListener(int port) : _port(port) {
    setListening(true);
}

TcpListener::~TcpListener() {
    if (_handle >= 0) close(_handle);
}

std::optional<TcpSocket> TcpListener::accept() {
    // Accepted sockets do not inherit the non-blocking flag on Linux, hence accept4. No waiting
    // connection and a failure both give nothing.
    const int handle = accept4(_handle, nullptr, nullptr, kHandleFlags);
    if (handle < 0) return std::nullopt;
    return TcpSocket(handle);
}

void TcpListener::setListening(bool listening) {
    if (_handle >= 0) close(_handle);
    // A socket that is bound but not listening holds the port and refuses connections, so each
    // switch makes a new one.
    _handle = socket(AF_INET, SOCK_STREAM | kHandleFlags, 0);
    switchOn(_handle, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_handle, anyAddress, size) != 0 || (listening && listen(_handle, SOMAXCONN) != 0)) {
        // Copied before close() can change errno. The handle is closed here because a throwing
        // constructor runs no destructor.
        const std::string reason = std::strerror(errno);
        close(std::exchange(_handle, -1));
        fail("cannot listen on port {}: {}", _port, reason);
    }
    getsockname(_handle, anyAddress, &size);
    // Keeps the port the system chose for 0, so that the next switch binds the same one.
    _port = ntohs(address.sin_port);
}

}  // namespace cloudstep
