// What a test has other players do through the stand-in, each over a link of his own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/net_proto.h"
#include "pb/auth.h"
#include "platform/clock.h"
#include "platform/tcp_socket.h"
#include "standin/game_server.h"
#include "standin/server.h"

namespace cloudstep {

// A client that speaks the game server's packets and nothing more.
class Wire {
public:
    // Over the port given, where something stands between the client and the server that `between` moves on after each
    // poll of the server; else straight to the server.
    Wire(standin::Server& server, const std::string& account, std::int64_t serverId = standin::kHomeServerId,
         int port = 0, std::function<void()> between = {})
        : _server(server), _port(port), _between(std::move(between)) {
        connect();
        const std::int64_t time = service<Clock>().wallMs() / 1000;
        _login = {.uid = account, .signTime = time, .token = server.tokenFor(account, time), .sid = serverId};
        EXPECT_TRUE(ask(M_Auth::login, _login).has_value()) << account;
    }

    // Its link breaks, and its session stays on the server.
    void leave() {
        _socket = {};
        _stream = {};
        poll();
    }

    // It connects again and resumes its session, as a client does whose link broke: the error code of the answer. The
    // pushes that came before it are read next.
    std::optional<ErrorCode> comeBack() {
        reconnect();
        for (int round = 0; round < 1000; ++round) {
            poll();
            for (Packet& packet : read()) {
                if (packet.messageId == M_Auth::reconnect.id && packet.serial == _serial) return packet.errorCode;
                _early.push_back(std::move(packet));
            }
        }
        return std::nullopt;
    }

    // It connects again and sends its reconnection, without waiting for the answer.
    void reconnect() {
        connect();
        send(M_Auth::reconnect, {.uid = _login.uid, .token = _login.token, .sid = _login.sid});
    }

    // The id of the last request sent.
    int serial() const { return _serial; }
    // The next request goes under id 1, as after a client's new login.
    void restartNumbering() { _serial = 0; }
    // What it logged in with last.
    const M_Auth::LoginRequest& login() const { return _login; }
    // What it logs in with now, as the account service signs it: with a new token from one second to the next.
    const M_Auth::LoginRequest& freshLogin() {
        _login.signTime = service<Clock>().wallMs() / 1000;
        _login.token = _server.tokenFor(_login.uid, _login.signTime);
        return _login;
    }

    template <class Body, class Reply>
    void send(Request<Body, Reply> message, const std::type_identity_t<Body>& body) {
        _serial = nextSerial(_serial);
        _socket.send(*frameRequest(message.id, _serial, encodeBody(body)));
    }

    // Sends a request again under its id, as a client does with one that waits long for its answer.
    template <class Body, class Reply>
    void sendAgain(int serial, Request<Body, Reply> message, const std::type_identity_t<Body>& body) {
        _socket.send(*frameRequest(message.id, serial, encodeBody(body)));
    }

    // Passes over that many ids, as a client that numbers its requests as it likes.
    void leap(int ids) { _serial = (_serial - 1 + ids) % kLargestSerial + 1; }

    // The reply to a request, the pushes before it read and let go.
    template <class Body, class Reply>
    std::optional<Reply> ask(Request<Body, Reply> message, const std::type_identity_t<Body>& body = {}) {
        send(message, body);
        const int serial = _serial;
        for (int round = 0; round < 1000; ++round) {
            poll();
            for (const Packet& packet : read()) {
                if (packet.messageId != message.id || packet.serial != serial) continue;
                Reply reply{};
                if (packet.errorCode != 0 || !decodeBody(packet.unpackBody().value_or(""), reply)) return std::nullopt;
                return reply;
            }
        }
        return std::nullopt;
    }

    // The error code of the reply to a request; the pushes that came meanwhile wait for the next read().
    template <class Body, class Reply>
    std::optional<ErrorCode> answer(Request<Body, Reply> message, const std::type_identity_t<Body>& body = {}) {
        send(message, body);
        const int serial = _serial;
        for (int round = 0; round < 1000; ++round) {
            poll();
            std::optional<ErrorCode> code;
            for (Packet& packet : read()) {
                if (!code && packet.messageId == message.id && packet.serial == serial) {
                    code = packet.errorCode;
                } else {
                    _early.push_back(std::move(packet));
                }
            }
            if (code) return code;
        }
        return std::nullopt;
    }

    // Sends the request again under the id that the last one had, as a client does whose link was lost, and gives the
    // error code of its reply.
    template <class Body, class Reply>
    std::optional<ErrorCode> askAgain(Request<Body, Reply> message, const std::type_identity_t<Body>& body) {
        return askAgain(_serial, message, body);
    }
    // The same under that id.
    template <class Body, class Reply>
    std::optional<ErrorCode> askAgain(int serial, Request<Body, Reply> message,
                                      const std::type_identity_t<Body>& body) {
        _socket.send(*frameRequest(message.id, serial, encodeBody(body)));
        for (int round = 0; round < 1000; ++round) {
            poll();
            for (const Packet& packet : read()) {
                if (packet.messageId == message.id && packet.serial == serial) return packet.errorCode;
            }
        }
        return std::nullopt;
    }

    // What has come, or no more than that many bytes of it, as a link that carries no more in a moment.
    std::vector<Packet> read(size_t most = SIZE_MAX) {
        std::string bytes;
        if (most == SIZE_MAX) {
            _socket.receive(bytes);
        } else {
            _socket.receive(bytes, most);
        }
        _stream.append(bytes);
        std::vector<Packet> packets = std::exchange(_early, {});
        while (std::optional<Packet> packet = _stream.nextFromServer()) packets.push_back(std::move(*packet));
        return packets;
    }

    // All that it is sent over the server's next polls, as many as carry what a flood left waiting.
    std::vector<Packet> readAll() {
        std::vector<Packet> packets;
        for (int round = 0; round < 50; ++round) {
            poll();
            for (Packet& packet : read()) packets.push_back(std::move(packet));
        }
        return packets;
    }

    // Sends the request that many times, as fast as the server takes them, and reads the answers if told to.
    template <class Body, class Reply>
    void flood(Request<Body, Reply> message, const std::type_identity_t<Body>& body, int times, bool reads = true) {
        for (int sent = 0; sent < times; ++sent) {
            send(message, body);
            if (sent % 64 != 63) continue;
            poll();
            if (reads) read();
        }
        poll();
        if (reads) read();
    }

    // Sends a request of each index below that count, as fast as the server takes them, reading the answers.
    template <class Body, class Reply, class Bodies>
    void floodEach(Request<Body, Reply> message, const Bodies& bodyOf, int times) {
        for (int sent = 0; sent < times; ++sent) {
            send(message, bodyOf(sent));
            if (sent % 64 != 63) continue;
            poll();
            read();
        }
        poll();
        read();
    }

    // Whether the link is closed, by either end, as far as what was read of it tells.
    bool isClosed() { return _socket.state() == TcpSocket::State::Closed; }

    // Whether the server has closed the link: what it sent before is read to the end.
    bool closedByServer() {
        for (int round = 0; round < 1000; ++round) {
            poll();
            std::string bytes;
            if (!_socket.receive(bytes)) return true;
        }
        return false;
    }

private:
    void poll() {
        _server.poll();
        if (_between) _between();
    }
    void connect() {
        _socket.connect("127.0.0.1", _port ? _port : _server.gamePort(), false);
        for (int round = 0; round < 1000 && _socket.state() == TcpSocket::State::Connecting; ++round) poll();
    }

    standin::Server& _server;
    int _port;
    std::function<void()> _between;
    M_Auth::LoginRequest _login;
    std::vector<Packet> _early;
    TcpSocket _socket;
    PacketStream _stream;
    int _serial = 0;
};

}  // namespace cloudstep
