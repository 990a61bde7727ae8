// The stand-in's HTTP services hold against slow and many connections as its game port does: a request has a few
// seconds to come whole, however it trickles, and the connections are bounded, so that no client holds up another's
// call or takes the files that the game's links need.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/json.h"
#include "platform/lifetime.h"
#include "platform/md5.h"
#include "platform/services.h"
#include "platform/tcp_socket.h"
#include "runtime/settings.h"
#include "standin/server.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

// A request that never comes whole: its head, one byte at a time.
constexpr std::string_view kEndlessHead =
    "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

class StandinHttp : public testing::Test {
protected:
    // Connects to the HTTP port, and gives the socket once connected.
    TcpSocket& connect(std::list<TcpSocket>& sockets) {
        TcpSocket& socket = sockets.emplace_back();
        socket.connect("127.0.0.1", server.httpPort(), false);
        for (int round = 0; round < 1000 && socket.state() == TcpSocket::State::Connecting; ++round) server.poll();
        return socket;
    }

    // Logs in to the account service as the login window does: whether it was answered within a second or two, the
    // stand-in polled as its program polls it meanwhile.
    bool logInAnswered() {
        HttpClient client;
        Owner owner;
        const HttpFields fields{
            {"method", "login"}, {"pid", "1"},           {"sign", md5Hex("1login" + globalSettings().API_KEY)},
            {"noSdkLogin", "1"}, {"accountName", "ann"}, {"pwd", "123456"}};
        std::optional<int> status;
        client.post(server.url("/auth"), fields,
                    owner.guard([&](const HttpResponse& answer) { status = answer.status; }));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!status && std::chrono::steady_clock::now() < deadline) {
            client.waitForAnswer(2);
            client.poll();
            server.poll();
        }
        return status == 200;
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

// More clients than there ever were threads to read requests, each sending its request's head a byte every 4 s and
// connecting again whenever it is closed: every login is answered meanwhile, the game's links too, and each of them is
// closed within a few seconds of connecting.
TEST_F(StandinHttp, ClientsSendingTheirRequestsSlowlyHoldUpNoOtherCall) {
    constexpr int kSlow = 24;
    constexpr int kSeconds = 40;
    struct Slow {
        std::list<TcpSocket> socket;
        double openedAt = 0;
        size_t sent = 0;
    };
    server.player("ann");
    Wire ann(server, "ann");
    std::vector<Slow> slow(kSlow);
    const auto open = [&](Slow& each, double now) {
        each.socket.clear();
        connect(each.socket);
        each.openedAt = now;
        each.sent = 0;
    };
    for (Slow& each : slow) open(each, 0);
    double longestOpen = 0;
    int closed = 0;
    for (int second = 1; second <= kSeconds; ++second) {
        clock.advance(1);
        for (Slow& each : slow) {
            TcpSocket& socket = each.socket.front();
            std::string bytes;
            if (socket.receive(bytes)) {
                if (second % 4 == 0) socket.send(kEndlessHead.substr(each.sent++ % kEndlessHead.size(), 1));
                continue;
            }
            ++closed;
            longestOpen = std::max(longestOpen, second - each.openedAt);
            open(each, second);
        }
        server.poll();
        if (second % 5 == 0) {
            EXPECT_TRUE(logInAnswered()) << "a login at " << second << " s";
            EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value()) << "ann's link at " << second << " s";
        }
        if (HasFailure()) break;
    }
    fmt::print("{} slow connections closed, each within {:.0f} s\n", closed, longestOpen);
    EXPECT_GE(closed, kSlow);
    // Its deadline, and the polls of a second either side of it.
    EXPECT_LE(longestOpen, 7.0);
}

// On either of its ports, 1,100 clients that connect and never send a whole request, where a process has little more
// room for files than they and the stand-in's own take: the stand-in keeps no more of them than it bounds, and answers
// logins and new game links meanwhile.
TEST_F(StandinHttp, ManyConnectionsToAnyPortLeaveFilesForTheGamesLinks) {
    constexpr int kMany = 1100;
    // What the stand-in may open besides its listeners and what is open now, the clients' sockets apart: far fewer
    // than the connections.
    constexpr rlim_t kStandinsRoom = 400;
    // Its bounds of the connections on each port that have not sent a whole request, or not logged in.
    constexpr size_t kMostKept = 128;
    struct Files {
        Files() {
            EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
            rlim_t open = 0;
            for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++open;
            rlimit fewer = before;
            fewer.rlim_cur = std::min(before.rlim_max, open + kMany + kStandinsRoom);
            EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &fewer), 0);
        }
        ~Files() { setrlimit(RLIMIT_NOFILE, &before); }
        rlimit before{};
    };
    const std::vector<std::pair<const char*, int>> ports{{"HTTP", server.httpPort()}, {"game", server.gamePort()}};
    server.player("ann");
    for (const auto& [what, port] : ports) {
        SCOPED_TRACE(fmt::format("{} port", what));
        const Files files;
        Wire ann(server, "ann");
        std::list<TcpSocket> many;
        for (int opened = 0; opened < kMany; ++opened) {
            TcpSocket& socket = many.emplace_back();
            socket.connect("127.0.0.1", port, false);
            if (opened % 50 == 49) {
                clock.advance(0.01);
                server.poll();
                for (TcpSocket& each : many) {
                    if (each.state() == TcpSocket::State::Connected) each.send(kEndlessHead.substr(0, 8));
                }
            }
        }
        server.poll();
        EXPECT_TRUE(logInAnswered()) << "a login";
        EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value()) << "ann's link";
        Wire bo(server, "bo");
        EXPECT_TRUE(bo.ask(M_Auth::heartbeat).has_value()) << "a new game link";
        size_t stillOpen = 0;
        for (TcpSocket& each : many) {
            std::string bytes;
            stillOpen += each.receive(bytes);
        }
        fmt::print("{} connections to the {} port, {} of them still open\n", kMany, what, stillOpen);
        EXPECT_LE(stillOpen, kMostKept);
    }
}

}  // namespace
}  // namespace cloudstep
