// The real client, over slow links and fast, while others' private lines come faster than his link carries them or
// while he is away: the lists where their lines are kept are read again once a time, at a tenth of the bytes of the
// lines that brought the reading at most, and what he taps for never waits long behind them. Each case prints its
// figures. The two-minute flood runs where READING_AGAIN_LONG is set; without it, a shorter one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include "app/client.h"
#include "game/account/login/net_ctrl.h"
#include "game/base/goods/bag_const.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/social/chat/chat_const.h"
#include "game/stores/role/role_model.h"
#include "net/net_msg.h"
#include "net/session.h"
#include "pb/auth.h"
#include "pb/bag.h"
#include "pb/chat.h"
#include "pb/god_treasure.h"
#include "pb/lingfu.h"
#include "pb/mail.h"
#include "pb/redpacket.h"
#include "pb/relation.h"
#include "platform/clock.h"
#include "standin/features/chat.h"
#include "standin/server.h"
#include "support/game/flooded_game.h"
#include "support/game/game.h"
#include "support/game/wire.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

// The lists that the client reads again where others' lines may have been let go.
const Message kReadings[] = {
    M_Chat::getP2pMsgCache,          M_Chat::getRecentMsg,         M_Relation::getApplicationList, M_Mail::getMails,
    M_RedPacket::reqGuildRedPackets, M_Lingfu::reqGuildLingfuInfo, M_GodTreasure::reqGodTreasure};

double nowMs() {
    return service<Clock>().nowMs();
}

class ReadingAgain : public testing::Test {
protected:
    // The roles that write to him, each of the player's server.
    std::vector<standin::Player*> writers(std::string_view prefix, int count) {
        std::vector<standin::Player*> roles;
        for (int n = 0; n < count; ++n) roles.push_back(&server.player(fmt::format("{}{}", prefix, n)));
        return roles;
    }

    void say(standin::Player& sender, const std::string& content) {
        server.run(
            [&] { standin::speak(sender, {.messageType = Channel::P2P, .content = content, .receiverId = self}); });
    }

    size_t readingsCarriedOut() const {
        size_t count = 0;
        for (const Message& reading : kReadings) count += server.count(reading);
        return count;
    }
    size_t readingBytes() const {
        size_t bytes = 0;
        for (const Message& reading : kReadings) bytes += server.handedBytes(reading);
        return bytes;
    }
    size_t lineBytes() const { return server.handedBytes(M_Chat::onMessageCast); }

    // Opens his bag and asks for what it holds, as the game's load does (the bag's screen shows the bag as the client
    // keeps it): the seconds until the answer came. Then he closes it.
    double openTheBag() {
        const std::vector<int> before = service<NetMsg>().pendingIdsUnderTheSpinner();
        game.tap("sys_main/btnBaoGuo");
        game.waitFor("sys_bag_view", 60);
        const double startMs = nowMs();
        ctrl<BagCtrl>().reqGetBagInfo(BagType::BAG);
        std::vector<int> sent;
        for (const int id : service<NetMsg>().pendingIdsUnderTheSpinner()) {
            if (std::ranges::find(before, id) == before.end()) sent.push_back(id);
        }
        EXPECT_FALSE(sent.empty());
        EXPECT_TRUE(game.waitUntil(
            [&] {
                const std::vector<int> pending = service<NetMsg>().pendingIdsUnderTheSpinner();
                return std::ranges::none_of(sent,
                                            [&](int id) { return std::ranges::find(pending, id) != pending.end(); });
            },
            60))
            << "the bag's contents never came";
        const double seconds = (nowMs() - startMs) / 1000;
        game.tap("sys_bag_view/btnClose");
        game.waitForGone("sys_bag_view", 60);
        return seconds;
    }

    // Watches every request the client makes: the longest any has waited for its reply so far, and the most readings of
    // one list on their way at once (the histories of the three channels are one message).
    void watchRequests() {
        if (const std::optional<double> since = service<NetMsg>().oldestPendingSinceMs()) {
            longestWaitMs = std::max(longestWaitMs, nowMs() - *since);
        }
        if (const std::optional<double> since = service<NetMsg>().oldestPendingSinceMs(true)) {
            longestTappedMs = std::max(longestTappedMs, nowMs() - *since);
        }
        for (const Message& reading : kReadings) {
            const size_t channels = reading.id == M_Chat::getRecentMsg.id ? 3 : 1;
            mostReadingsOfAList = std::max(mostReadingsOfAList, session().pendingCount(reading) / channels);
        }
    }

    FloodedGame game;
    standin::Server& server = game.server();
    standin::Player& player = game.enter("veteran");
    const RoleId self = model<RoleModel>().getRoleId();
    double longestWaitMs = 0;
    double longestTappedMs = 0;
    size_t mostReadingsOfAList = 0;
};

// Away while 90 strangers write him 6 lines each, he comes back over a link that carries 10 KB a second and opens his
// bag every few seconds: each list is read again once, and each opening is answered within 10 s, and within 2 s once
// his conversations have come.
TEST_F(ReadingAgain, TheReturnAfterNinetyStrangersSixLinesEach) {
    const std::vector<standin::Player*> strangers = writers("stranger", 90);
    game.awaitReplies();
    server.setLinkRate(player, 10'000);
    ctrl<NetCtrl>().disconnect();
    for (int line = 0; line < 6; ++line) {
        for (size_t n = 0; n < strangers.size(); ++n) say(*strangers[n], lineOf(line * 1000 + static_cast<int>(n)));
        game.clock().advance(1);
    }
    const size_t readingsBefore = readingsCarriedOut();
    const size_t conversationsBefore = server.count(M_Chat::getP2pMsgCache);
    const size_t bytesBefore = readingBytes();
    game.beforeEachFrame = [&] { watchRequests(); };
    ctrl<NetCtrl>().reconnect();
    // From when the screen takes his taps again.
    ASSERT_TRUE(game.waitUntil([] { return session().isConnected() && !viewMgr().isRequestShown(); }));
    const double backMs = nowMs();

    std::vector<double> openings;
    std::vector<double> afterTheConversations;
    double conversationsMs = 0;
    while (nowMs() - backMs < 45'000) {
        const double seconds = openTheBag();
        if (conversationsMs > 0) {
            afterTheConversations.push_back(seconds);
        } else {
            openings.push_back(seconds);
        }
        if (conversationsMs == 0 && server.count(M_Chat::getP2pMsgCache) > conversationsBefore &&
            session().pendingCount(M_Chat::getP2pMsgCache) == 0) {
            conversationsMs = nowMs();
        }
        game.wait(3);
    }
    game.beforeEachFrame = {};
    const double longestOpening = openings.empty() ? 0 : std::ranges::max(openings);
    const double longestAfter = afterTheConversations.empty() ? 0 : std::ranges::max(afterTheConversations);
    fmt::print(
        "back after 90 strangers' 6 lines each at 10 KB/s: {} readings ({} of the conversations), {} bytes of them; "
        "the conversations came {:.1f} s after he came back; {} openings before, the longest {:.1f} s, {} after, the "
        "longest {:.1f} s; the longest wait of any request {:.1f} s\n",
        readingsCarriedOut() - readingsBefore, server.count(M_Chat::getP2pMsgCache) - conversationsBefore,
        readingBytes() - bytesBefore, (conversationsMs - backMs) / 1000, openings.size(), longestOpening,
        afterTheConversations.size(), longestAfter, longestWaitMs / 1000);
    EXPECT_EQ(server.count(M_Chat::getP2pMsgCache), conversationsBefore + 1) << "the conversations read once";
    EXPECT_LE(readingsCarriedOut() - readingsBefore, std::size(kReadings) + 2) << "each list read once";
    EXPECT_LT(longestOpening, 10);
    EXPECT_GT(conversationsMs, 0) << "the conversations never came";
    EXPECT_LT(longestAfter, 2);
    EXPECT_EQ(game.client().bootCount(), 1);
}

// Six accounts write him 100 private lines a second each, far faster than his link carries, and he opens his bag every
// few seconds.
struct Flood {
    const char* name;
    double bytesASecond;
    double seconds;
    // Breaks of the link, one every so many seconds; none where 0.
    double secondsBetweenCuts = 0;
    // Lines come in bursts of so many, so many seconds apart; else 100 a second, a few each frame.
    int burst = 0;
    double secondsBetweenBursts = 0;
};

void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.name;
}

class ReadingAgainInAFlood : public ReadingAgain, public testing::WithParamInterface<Flood> {};

bool runsLong() {
    return std::getenv("READING_AGAIN_LONG") != nullptr;
}

const Flood kFloods[] = {
    {.name = "TenKBs", .bytesASecond = 10'000, .seconds = runsLong() ? 120.0 : 40.0},
    {.name = "ThirtyKBsCutEveryFiveSeconds", .bytesASecond = 30'000, .seconds = 40, .secondsBetweenCuts = 5},
    {.name = "BurstsAtTwoHundredKBs",
     .bytesASecond = 200'000,
     .seconds = runsLong() ? 60.0 : 30.0,
     .burst = 400,
     .secondsBetweenBursts = 2},
    {.name = "BurstsAtAMegabyteASecond",
     .bytesASecond = 1'000'000,
     .seconds = runsLong() ? 60.0 : 30.0,
     .burst = 400,
     .secondsBetweenBursts = 2},
};

TEST_P(ReadingAgainInAFlood, EveryRequestIsAnsweredSoonAndTheReadingsCostATenthOfTheLines) {
    const Flood& flood = GetParam();
    const std::vector<standin::Player*> senders = writers("writer", 6);
    game.awaitReplies();
    server.setLinkRate(player, flood.bytesASecond);
    const size_t readingsBefore = readingsCarriedOut();
    const size_t readingBytesBefore = readingBytes();
    const size_t lineBytesBefore = lineBytes();
    const size_t reconnectionsBefore = server.count(M_Auth::reconnect);
    const size_t askingsBefore = server.count(M_Auth::reqMissingPush);
    const double startMs = nowMs();
    int said = 0;
    int cuts = 0;
    double nextBurstMs = startMs;
    const auto sayNext = [&] {
        say(*senders[static_cast<size_t>(said) % senders.size()], lineOf(said));
        ++said;
    };
    game.beforeEachFrame = [&] {
        watchRequests();
        const double sinceMs = nowMs() - startMs;
        if (sinceMs >= flood.seconds * 1000) return;
        if (flood.secondsBetweenCuts > 0 && sinceMs >= (cuts + 1) * flood.secondsBetweenCuts * 1000) {
            server.cutLink();
            ++cuts;
        }
        if (flood.burst > 0) {
            if (nowMs() < nextBurstMs) return;
            for (int line = 0; line < flood.burst; ++line) sayNext();
            nextBurstMs += flood.secondsBetweenBursts * 1000;
            return;
        }
        // 100 a second from each.
        while (said < static_cast<double>(senders.size()) * sinceMs / 10) sayNext();
    };
    std::vector<double> openings;
    while (nowMs() - startMs < flood.seconds * 1000) {
        openings.push_back(openTheBag());
        game.wait(2);
    }
    const double floodEndMs = startMs + flood.seconds * 1000;
    // What was asked before the lines stopped is answered within 5 s of their end.
    const bool answeredSoonAfter = game.waitUntil(
        [&] {
            const std::optional<double> since = service<NetMsg>().oldestPendingSinceMs();
            return !since || *since > floodEndMs;
        },
        std::max(0.1, (floodEndMs + 5000 - nowMs()) / 1000));
    const double answeredMs = nowMs();
    game.wait(20);
    game.beforeEachFrame = {};
    const size_t readings = readingsCarriedOut() - readingsBefore;
    const size_t readingsBytes = readingBytes() - readingBytesBefore;
    const size_t linesBytes = lineBytes() - lineBytesBefore;
    fmt::print(
        "{}: {} lines in {:.0f} s to a link of {:.0f} KB/s, {} cuts: {} bytes of lines, {} readings of {} bytes "
        "({:.3f} of the lines), {} askings; {} openings, the longest {:.1f} s; the longest wait of a request he tapped "
        "for {:.1f} s, of any {:.1f} s; all asked during the lines answered {:.1f} s after they stopped; at most {} "
        "readings of a list at once; {} reconnections, {} boots\n",
        flood.name, said, flood.seconds, flood.bytesASecond / 1000, cuts, linesBytes, readings, readingsBytes,
        linesBytes ? static_cast<double>(readingsBytes) / static_cast<double>(linesBytes) : 0.0,
        server.count(M_Auth::reqMissingPush) - askingsBefore, openings.size(), std::ranges::max(openings),
        longestTappedMs / 1000, longestWaitMs / 1000, answeredSoonAfter ? (answeredMs - floodEndMs) / 1000 : -1.0,
        mostReadingsOfAList, server.count(M_Auth::reconnect) - reconnectionsBefore, game.client().bootCount());
    EXPECT_LT(longestTappedMs / 1000, 10) << "what he tapped for waited longer than 10 s";
    EXPECT_TRUE(answeredSoonAfter) << "what was asked during the lines was not answered within 5 s of their end";
    if (flood.secondsBetweenCuts == 0) {
        EXPECT_LT(longestWaitMs / 1000, 10) << "a request waited longer than 10 s";
        EXPECT_LE(static_cast<double>(readingsBytes), 0.1 * static_cast<double>(linesBytes));
        EXPECT_EQ(server.count(M_Auth::reconnect), reconnectionsBefore) << "one link";
    } else {
        // A reading of lists that take the link longer to carry than it stays up waits for a link that does.
        EXPECT_LE(mostReadingsOfAList, 1u) << "a list read again while its reading was on its way";
    }
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(game.client().bootCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Links, ReadingAgainInAFlood, testing::ValuesIn(kFloods),
                         [](const testing::TestParamInfo<Flood>& info) { return info.param.name; });

// A link of its own that the system's traffic control makes as slow as asked, each way, for the stand-in's game port,
// in a network of this thread's own and of the threads that it starts afterwards: the bytes on their way are the
// system's, as on a real network. Not every machine lets a test make one.
class SlowGamePort {
public:
    SlowGamePort() : _home(open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC)) {
        _made = _home >= 0 && unshare(CLONE_NEWNET) == 0 && run("ip link set lo mtu 1500 up");
    }
    ~SlowGamePort() {
        if (_home < 0) return;
        setns(_home, CLONE_NEWNET);
        close(_home);
    }
    SlowGamePort(const SlowGamePort&) = delete;
    SlowGamePort& operator=(const SlowGamePort&) = delete;

    bool made() const { return _made; }

    // From then on what goes to and from that port carries no more than that many bytes a second each way.
    bool slow(int port, double bytesPerSecond) {
        const auto bits = static_cast<long>(bytesPerSecond * 8 / 1000);
        return run("tc qdisc add dev lo root handle 1: htb default 1") &&
               run("tc class add dev lo parent 1: classid 1:1 htb rate 10gbit") &&
               run(fmt::format("tc class add dev lo parent 1: classid 1:2 htb rate {0}kbit ceil {0}kbit burst 1600 "
                               "cburst 1600",
                               bits)) &&
               run(fmt::format("tc class add dev lo parent 1: classid 1:3 htb rate {0}kbit ceil {0}kbit burst 1600 "
                               "cburst 1600",
                               bits)) &&
               run(fmt::format("tc filter add dev lo parent 1: protocol ip prio 1 u32 match ip sport {} 0xffff "
                               "flowid 1:2",
                               port)) &&
               run(fmt::format("tc filter add dev lo parent 1: protocol ip prio 1 u32 match ip dport {} 0xffff "
                               "flowid {}",
                               port, sharedWays() ? "1:2" : "1:3"));
    }

    // Both ways through one queue of that rate, as some shapers do.
    static bool sharedWays() {
        const char* shape = std::getenv("READING_AGAIN_REAL_LINK");
        return shape && std::string_view(shape) == "shared";
    }

private:
    static bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

    int _home;
    bool _made = false;
};

// A client that keeps the game's rules over a link, on the machine's clock: a heartbeat every 5 s; every request that
// waits 3 s or more sent again under its id at the next check, every 3 s; pushes taken in turn, and at one out of turn
// the pushes after the last asked for, none taken until that is answered, the same last id asked after again only 3 s
// later, then 6 s and so on; once the asking is answered, the conversations, the applications and the letters read
// again, each once at a time, a reading asked for while one is on its way made again once it is answered.
class KeepsTheRules {
public:
    explicit KeepsTheRules(Wire& wire, int lastPush) : _wire(wire), _lastPush(lastPush), _startMs(nowMs()) {
        _beatMs = _checkMs = _startMs;
    }

    struct Waits {
        std::vector<double> seconds;
        double longest() const { return seconds.empty() ? 0 : std::ranges::max(seconds); }
        double median() const {
            if (seconds.empty()) return 0;
            std::vector<double> sorted = seconds;
            std::ranges::sort(sorted);
            return sorted[sorted.size() / 2];
        }
    };

    void step() {
        const double now = nowMs();
        for (const Packet& packet : _wire.read()) take(packet);
        if (now - _beatMs >= 5000) {
            _beatMs += 5000;
            ask(M_Auth::heartbeat, NoBody{}, [this](double seconds) { heartbeats.seconds.push_back(seconds); });
        }
        if (now - _checkMs >= 3000) {
            _checkMs += 3000;
            for (auto& [serial, pending] : _pending) {
                if (now - pending.sentMs < 3000) continue;
                pending.resend();
                pending.sentMs = now;
                ++resent;
            }
        }
        if (_askAgainMs > 0 && now >= _askAgainMs) {
            _askAgainMs = 0;
            if (_lastPush == _gapAfter) askForMissing();
        }
    }

    // Asks for the bag, unless it waits for it.
    void openTheBag() {
        if (_bagWaiting) return;
        _bagWaiting = true;
        ask(M_Bag::getBagInfo, BagType::BAG, [this](double seconds) {
            bag.seconds.push_back(seconds);
            _bagWaiting = false;
            bagAnsweredMs = nowMs();
        });
    }
    bool bagWaiting() const { return _bagWaiting; }
    // Reads his conversations, as the chat's private tab does when he opens it.
    void openTheConversations() {
        readAgain(_conversations, [this](auto done) { ask(M_Chat::getP2pMsgCache, NoBody{}, done); });
    }
    size_t waiting() const { return _pending.size(); }
    std::optional<double> oldestWaitingMs() const {
        std::optional<double> oldest;
        for (const auto& [serial, pending] : _pending)
            oldest = std::min(oldest.value_or(pending.firstSentMs), pending.firstSentMs);
        return oldest;
    }

    struct Before {
        size_t lines = 0;
        size_t readings = 0;
        size_t other = 0;
    };
    // What came before the answer of the request that waited longest.
    Before longestBefore;
    size_t largestReading = 0;
    Waits bag;
    Waits heartbeats;
    Waits all;
    double bagAnsweredMs = 0;
    int resent = 0;
    int answeredTwice = 0;
    int askings = 0;
    int readings = 0;
    size_t lineBytes = 0;

private:
    struct Pending {
        MessageId messageId;
        double firstSentMs;
        double sentMs;
        std::function<void()> resend;
        std::function<void(double)> answered;
        // What came before the answer: bytes of others' lines, of the answers of readings, and of anything else.
        Before before{};
    };

    template <class Body, class Reply>
    void ask(Request<Body, Reply> message, const Body& body, std::function<void(double)> answered) {
        _wire.send(message, body);
        const int serial = _wire.serial();
        _pending[serial] = {message.id, nowMs(), nowMs(),
                            [this, serial, message, body] { _wire.sendAgain(serial, message, body); },
                            std::move(answered)};
    }

    void take(const Packet& packet) {
        const auto pending = _pending.find(packet.serial);
        if (pending != _pending.end() && pending->second.messageId == packet.messageId) {
            const double seconds = (nowMs() - pending->second.firstSentMs) / 1000;
            if (seconds >= all.longest()) longestBefore = pending->second.before;
            const std::function<void(double)> answered = std::move(pending->second.answered);
            _pending.erase(pending);
            all.seconds.push_back(seconds);
            if (answered) answered(seconds);
            countBefore(packet);
            return;
        }
        countBefore(packet);
        if (packet.messageId == M_Bag::getBagInfo.id || packet.messageId == M_Auth::heartbeat.id ||
            packet.messageId == M_Auth::reqMissingPush.id || packet.messageId == M_Chat::getP2pMsgCache.id ||
            packet.messageId == M_Relation::getApplicationList.id || packet.messageId == M_Mail::getMails.id) {
            ++answeredTwice;
            return;
        }
        if (packet.messageId == M_Chat::onMessageCast.id) lineBytes += packet.body.size();
        if (!_dealing) return;
        if (packet.serial != nextSerial(_lastPush)) return fetchMissing();
        _lastPush = packet.serial;
    }

    void countBefore(const Packet& packet) {
        const bool reading = packet.messageId == M_Chat::getP2pMsgCache.id ||
                             packet.messageId == M_Relation::getApplicationList.id ||
                             packet.messageId == M_Mail::getMails.id;
        const size_t bytes = packet.body.size() + 9;
        if (reading) largestReading = std::max(largestReading, bytes);
        for (auto& [serial, pending] : _pending) {
            (packet.messageId == M_Chat::onMessageCast.id ? pending.before.lines
             : reading                                    ? pending.before.readings
                                                          : pending.before.other) += bytes;
        }
    }

    void fetchMissing() {
        if (_askAgainMs > 0) return;
        if (_gapAfter != _lastPush) {
            _gapAfter = _lastPush;
            _askedMs = 0;
            _waitSeconds = 0;
        }
        const double dueMs = _askedMs + _waitSeconds * 1000;
        if (_waitSeconds == 0 || dueMs <= nowMs()) return askForMissing();
        _askAgainMs = dueMs;
    }

    void askForMissing() {
        _askedMs = nowMs();
        _waitSeconds = _waitSeconds == 0 ? 3 : std::min(_waitSeconds * 2, 60.0);
        _dealing = false;
        ++askings;
        ask(M_Auth::reqMissingPush, std::int64_t{_lastPush}, [this](double) {
            _dealing = true;
            readAgain(_conversations, [this](auto done) { ask(M_Chat::getP2pMsgCache, NoBody{}, done); });
            readAgain(_applications, [this](auto done) { ask(M_Relation::getApplicationList, NoBody{}, done); });
            readAgain(_letters, [this](auto done) { ask(M_Mail::getMails, MailType::LETTER, done); });
        });
    }

    struct Reading {
        bool onItsWay = false;
        bool again = false;
    };
    void readAgain(Reading& reading, const std::function<void(std::function<void(double)>)>& send) {
        if (reading.onItsWay) {
            reading.again = true;
            return;
        }
        reading.onItsWay = true;
        ++readings;
        send([this, &reading, send](double) {
            reading.onItsWay = false;
            if (std::exchange(reading.again, false)) readAgain(reading, send);
        });
    }

    Wire& _wire;
    int _lastPush;
    double _startMs;
    double _beatMs = 0;
    double _checkMs = 0;
    bool _dealing = true;
    int _gapAfter = -1;
    double _askedMs = 0;
    double _waitSeconds = 0;
    double _askAgainMs = 0;
    bool _bagWaiting = false;
    Reading _conversations;
    Reading _applications;
    Reading _letters;
    std::map<int, Pending> _pending;
};

// Over a real link of 10 KB/s each way, six accounts write the player 100 private lines a second each for two minutes
// while a client that keeps the game's rules opens his bag 2 s after each time it came, and his conversations every
// 30 s: every request is answered
// once, and within 10 s. It runs where READING_AGAIN_REAL_LINK is set, on a machine that lets a test make a network of
// its own, and prints the waits.
TEST(ReadingAgainOverARealLink, EveryRequestIsAnsweredOnceWithinTenSecondsInAFlood) {
    if (!std::getenv("READING_AGAIN_REAL_LINK")) GTEST_SKIP() << "set READING_AGAIN_REAL_LINK to run it";
    SlowGamePort network;
    if (!network.made()) GTEST_SKIP() << "this machine lets no test make a network of its own";
    Services machine;
    machine.provide<Clock>();
    standin::Server server{{.keepsRequests = false}};
    std::vector<standin::Player*> senders;
    for (int n = 0; n < 6; ++n) senders.push_back(&server.player(fmt::format("writer{}", n)));
    standin::Player& player = server.player("veteran");
    const RoleId self(player.roleId());
    Wire wire(server, "veteran");
    wire.readAll();
    ASSERT_TRUE(network.slow(server.gamePort(), 10'000));
    const double seconds = std::getenv("READING_AGAIN_LONG") ? 120 : 40;
    KeepsTheRules client(wire, standin::Server::lastPushId(player));
    const double startMs = nowMs();
    const double endMs = startMs + seconds * 1000;
    int said = 0;
    double chatMs = startMs;
    while (nowMs() < endMs + 20'000) {
        const double now = nowMs();
        const double saying = std::min(now, endMs);
        while (said < static_cast<double>(senders.size()) * (saying - startMs) / 10) {
            server.run([&] {
                standin::speak(*senders[static_cast<size_t>(said) % senders.size()],
                               {.messageType = ChatConst::Channel::P2P, .content = lineOf(said), .receiverId = self});
            });
            ++said;
        }
        server.poll();
        client.step();
        if (now < endMs && !client.bagWaiting() && now - client.bagAnsweredMs >= 2000) client.openTheBag();
        if (now < endMs && now - chatMs >= 30'000) {
            chatMs = now;
            client.openTheConversations();
        }
        if (now >= endMs && client.waiting() == 0 && server.isIdle()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    fmt::print(
        "over a real link of 10 KB/s: {} lines in {:.0f} s, {} bytes of them taken; the bag opened {} times, the "
        "longest wait {:.1f} s, the median {:.1f} s; {} heartbeats, the longest {:.1f} s, the median {:.1f} s; the "
        "longest wait of any request {:.1f} s; {} sent again, {} askings, {} readings (the largest answer {} bytes), "
        "{} answered twice, {} left "
        "unanswered; before the answer that waited longest {} bytes of lines, {} of readings, {} else\n",
        said, seconds, client.lineBytes, client.bag.seconds.size(), client.bag.longest(), client.bag.median(),
        client.heartbeats.seconds.size(), client.heartbeats.longest(), client.heartbeats.median(), client.all.longest(),
        client.resent, client.askings, client.readings, client.largestReading, client.answeredTwice, client.waiting(),
        client.longestBefore.lines, client.longestBefore.readings, client.longestBefore.other);
    EXPECT_LT(client.all.longest(), 10);
    EXPECT_EQ(client.answeredTwice, 0);
    EXPECT_EQ(client.waiting(), 0u);
}

}  // namespace
}  // namespace cloudstep
