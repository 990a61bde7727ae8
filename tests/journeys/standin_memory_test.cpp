// The stand-in keeps for its clients what a server keeps, however much they send it over the socket: a channel's
// history and a conversation are the lines that a channel shows, a role away from the game has no pushes queued
// without end, and a connection that reads nothing of its answers is closed.
#include <gtest/gtest.h>

#include "game/social/chat/chat_const.h"
#include "net/net_proto.h"
#include "pb/auth.h"
#include "pb/chat.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/tcp_socket.h"
#include "standin/game_server.h"
#include "standin/server.h"

extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace cloudstep {
namespace {

using namespace ChatConst;

// 900001 is one of the made-up players who talk.
constexpr std::int64_t kTalker = 900001;
// Enough to grow a server that keeps every line by many MiB, and few enough for the sanitizers.
constexpr int kFlood = 20000;
constexpr double kAFewMiB = 3;

double heapMiB() {
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
}

// A client that speaks the game server's packets and nothing more.
class Wire {
public:
    Wire(standin::Server& server, const std::string& account) : _server(server) {
        _socket.connect("127.0.0.1", server.gamePort(), false);
        for (int round = 0; round < 1000 && _socket.state() == TcpSocket::State::Connecting; ++round) server.poll();
        const std::int64_t time = service<Clock>().wallMs() / 1000;
        const M_Auth::LoginRequest login{
            .uid = account, .signTime = time, .token = server.tokenFor(account, time), .sid = standin::kHomeServerId};
        EXPECT_TRUE(ask(M_Auth::login, login).has_value()) << account;
    }

    template <class Body, class Reply>
    void send(Request<Body, Reply> message, const std::type_identity_t<Body>& body) {
        _serial = nextSerial(_serial);
        _socket.send(*frameRequest(message.id, _serial, encodeBody(body)));
    }

    // The reply to a request, the pushes before it read and let go.
    template <class Body, class Reply>
    std::optional<Reply> ask(Request<Body, Reply> message, const std::type_identity_t<Body>& body = {}) {
        send(message, body);
        const int serial = _serial;
        for (int round = 0; round < 1000; ++round) {
            _server.poll();
            for (const Packet& packet : read()) {
                if (packet.messageId != message.id || packet.serial != serial) continue;
                Reply reply{};
                if (packet.errorCode != 0 || !decodeBody(packet.unpackBody().value_or(""), reply)) return std::nullopt;
                return reply;
            }
        }
        return std::nullopt;
    }

    std::vector<Packet> read() {
        std::string bytes;
        _socket.receive(bytes);
        _stream.append(bytes);
        std::vector<Packet> packets;
        while (std::optional<Packet> packet = _stream.nextFromServer()) packets.push_back(std::move(*packet));
        return packets;
    }

    // Sends the request that many times, as fast as the server takes them, and reads the answers if told to.
    template <class Body, class Reply>
    void flood(Request<Body, Reply> message, const std::type_identity_t<Body>& body, int times, bool reads = true) {
        for (int sent = 0; sent < times; ++sent) {
            send(message, body);
            if (sent % 64 != 63) continue;
            _server.poll();
            if (reads) read();
        }
        _server.poll();
        if (reads) read();
    }

    // Whether the server has closed the link: what it sent before is read to the end.
    bool closedByServer() {
        for (int round = 0; round < 1000; ++round) {
            _server.poll();
            std::string bytes;
            if (!_socket.receive(bytes)) return true;
        }
        return false;
    }

private:
    standin::Server& _server;
    TcpSocket _socket;
    PacketStream _stream;
    int _serial = 0;
};

class StandinMemory : public testing::Test {
protected:
    M_Chat::Line line(int channel) const {
        M_Chat::Line said{.messageType = channel, .content = "道友请留步，一同去百鬼洞如何？#12#"};
        if (channel == Channel::P2P) said.receiverId = RoleId(kTalker);
        return said;
    }

    // A role for each account, made before its first login.
    void makeRoles(std::initializer_list<const char*> accounts) {
        for (const char* account : accounts) server.player(account);
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

TEST_F(StandinMemory, AConversationKeepsTheLinesThatAChannelShows) {
    makeRoles({"ann"});
    Wire ann(server, "ann");
    // What a server keeps of the answers and pushes of a login is full by then.
    ann.flood(M_Chat::sendMessage, line(Channel::P2P), 2000);
    const double before = heapMiB();
    ann.flood(M_Chat::sendMessage, line(Channel::P2P), kFlood);
    const double after = heapMiB();
    fmt::print("{} private lines: {:.1f} MiB before, {:.1f} MiB after\n", kFlood, before, after);
    EXPECT_LT(after - before, kAFewMiB);

    const std::optional<M_Chat::P2pMsgCache> cache = ann.ask(M_Chat::getP2pMsgCache);
    ASSERT_TRUE(cache && !cache->list->empty());
    EXPECT_EQ(cache->list->front().messageList->size(), MAX_MSG_NUM);
    EXPECT_EQ(*cache->list->front().messageList->back().content, *line(Channel::P2P).content);
}

TEST_F(StandinMemory, RolesAwayFromTheGameHaveNoPushesQueuedWithoutEnd) {
    makeRoles({"ann", "bo", "cy", "di"});
    for (const char* account : {"bo", "cy", "di"}) const Wire away(server, account);
    Wire ann(server, "ann");
    ann.flood(M_Chat::sendMessage, line(Channel::WORLD), 2000);
    const double before = heapMiB();
    ann.flood(M_Chat::sendMessage, line(Channel::WORLD), kFlood);
    const double after = heapMiB();
    fmt::print("{} world lines, three roles away: {:.1f} MiB before, {:.1f} MiB after\n", kFlood, before, after);
    EXPECT_LT(after - before, kAFewMiB);

    const std::optional<M_Chat::RecentMsg> history = ann.ask(M_Chat::getRecentMsg, Channel::WORLD);
    ASSERT_TRUE(history.has_value());
    EXPECT_LE(history->messageList->size(), MAX_MSG_NUM);
}

TEST_F(StandinMemory, AConnectionThatReadsNothingOfItsAnswersIsClosed) {
    makeRoles({"ann"});
    Wire(server, "ann").flood(M_Chat::sendMessage, line(Channel::P2P), MAX_MSG_NUM);
    Wire unread(server, "ann");
    const double before = heapMiB();
    // Each answer holds the whole conversation.
    unread.flood(M_Chat::getP2pMsgCache, {}, kFlood, false);
    const double after = heapMiB();
    fmt::print("{} unread answers: {:.1f} MiB before, {:.1f} MiB after\n", kFlood, before, after);
    EXPECT_LT(after - before, kAFewMiB);
    EXPECT_TRUE(unread.closedByServer());
}

}  // namespace
}  // namespace cloudstep
