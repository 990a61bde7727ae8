// Non-blocking TCP: a connection, and a listener on the loopback address. Every call returns at once, except that
// connecting to a host name waits for its resolution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cloudstep {

class TcpSocket {
public:
    enum class State { Closed, Connecting, Connected };

    TcpSocket() = default;
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    ~TcpSocket();

    void connect(const std::string& host, int port, bool ipv6);
    // Also notices that a connect has come to its end.
    State state();
    // Why the socket is closed: "closed" once a connection has ended.
    const std::string& error() const { return _error; }

    // Appends what has arrived, also when that came together with the peer's close, or no more than `most` bytes of
    // it. False once closed.
    bool receive(std::string& bytes);
    bool receive(std::string& bytes, size_t most);
    // What the system does not take at once is kept, and goes out first with the next call. False once closed.
    bool send(std::string_view bytes = {});
    // Whether bytes that the system did not take yet are waiting for the next send.
    bool hasUnsent() const { return !_unsent.empty(); }
    size_t unsentSize() const { return _unsent.size(); }
    // What the peer has not read yet that the system holds on its way, where the system tells it: 0 elsewhere.
    size_t queuedInSystem() const;
    // Of that, what the system has not sent yet, as a link that carries no faster holds it back: what is on its way
    // and not yet acknowledged is not counted, as a peer that acknowledges late leaves some there on a fast link too.
    size_t unsentInSystem() const;
    // Ends what it sends, once the system has taken all of it: the peer reads the end after the last byte, while what
    // the peer still sends goes on coming in.
    void shutdownSending();
    void close(std::string reason = "closed");

private:
    friend class TcpListener;
    explicit TcpSocket(int connected);

    int _handle = -1;
    State _state = State::Closed;
    std::string _error;
    std::string _unsent;
};

class TcpListener {
public:
    // Port 0 takes any free one. Throws when the port cannot be had.
    explicit TcpListener(int port);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    int port() const { return _port; }
    std::optional<TcpSocket> accept();
    // While it is off, connections are refused but the port stays taken.
    void setListening(bool listening);

private:
    int _handle = -1;
    int _port;
};

}  // namespace cloudstep
