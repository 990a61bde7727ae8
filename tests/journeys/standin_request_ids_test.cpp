// The game server takes a request sent again on the link that was handed its answer for the same again, and lets it
// go: its answer is on its way. Every other request is answered, once, however its ids come round the ring and however
// often the link logs in anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "game/social/chat/chat_const.h"
#include "net/message_map.h"
#include "net/net_proto.h"
#include "pb/auth.h"
#include "pb/chat.h"
#include "pb/errors/system.h"
#include "pb/gamesetup.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "standin/server.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

bool isReply(const Packet& packet) {
    const MessageRecord* record = getProtoById(packet.messageId);
    return record && record->type == PROTO_TYPE::C2S;
}

class StandinRequestIds : public testing::Test {
protected:
    // The replies to requests of that message under that id over the next polls.
    int repliesTo(Wire& wire, MessageId id, int serial, int polls = 20) {
        int replies = 0;
        for (int round = 0; round < polls; ++round) {
            server.poll();
            for (const Packet& packet : wire.read()) {
                if (packet.messageId != id || packet.serial != serial) continue;
                ++replies;
                EXPECT_EQ(packet.errorCode, SystemError::success) << "refused";
            }
        }
        return replies;
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

// The client turns the pushes off until the asking is answered: one asking unanswered leaves its link deaf for good.
TEST_F(StandinRequestIds, TheAskingForMissedPushesIsAnsweredAWholeRingOfIdsAfterTheLastUnderItsId) {
    standin::Player& ann = server.player("ann");
    Wire wire(server, "ann");
    wire.readAll();
    const auto ask = [&] {
        const std::int64_t last = standin::Server::lastPushId(ann);
        wire.send(M_Auth::reqMissingPush, last);
        return repliesTo(wire, M_Auth::reqMissingPush.id, wire.serial());
    };
    ASSERT_EQ(ask(), 1);
    const int asked = wire.serial();
    // The heartbeats of a long link, until the next id is the asking's again.
    wire.flood(M_Auth::heartbeat, {}, kLargestSerial - 1);
    ASSERT_EQ(nextSerial(wire.serial()), asked);
    EXPECT_EQ(ask(), 1) << "the asking under id " << asked << " a ring later";
    EXPECT_EQ(ask(), 1) << "and the next";
}

// As a client logs in anew on the link that it has, with the token that the account service gave it then: its ids
// start again from 1, and none of them is taken for one of the login before.
TEST_F(StandinRequestIds, ASecondLoginOnOneLinkIsAnsweredAndSoIsEachOfItsRequests) {
    server.player("ann");
    Wire wire(server, "ann");
    wire.ask(M_Auth::heartbeat);
    wire.ask(M_GameSetup::getGameSetup);
    wire.restartNumbering();
    clock.advance(1);
    wire.send(M_Auth::login, wire.freshLogin());
    EXPECT_EQ(repliesTo(wire, M_Auth::login.id, 1), 1) << "the login";
    wire.send(M_Auth::heartbeat, {});
    EXPECT_EQ(repliesTo(wire, M_Auth::heartbeat.id, 2), 1) << "a heartbeat under id 2";
    wire.send(M_GameSetup::getGameSetup, {});
    EXPECT_EQ(repliesTo(wire, M_GameSetup::getGameSetup.id, 3), 1) << "a read under id 3";

    // The same login again, once the client has asked for more than its loads: its answer has come.
    wire.restartNumbering();
    wire.send(M_Auth::login, wire.login());
    EXPECT_EQ(repliesTo(wire, M_Auth::login.id, 1), 1) << "the same login again";
    // Sent again before anything else, it is one whose answer is on its way.
    wire.sendAgain(1, M_Auth::login, wire.login());
    EXPECT_EQ(repliesTo(wire, M_Auth::login.id, 1), 0) << "the login sent again";
}

// Whatever a link sends, in whatever order and over however many ids, each request that it sends for the first time
// is answered once, and none that it sends again while the first's answer is on its way: heartbeats, reads, changes,
// readings of others' lines and askings for missed pushes, under ids that come round the ring again and again, leap
// as the client likes, and start from 1 at each new login on the link.
TEST_F(StandinRequestIds, EachRequestThatALinkSendsIsAnsweredOnceWhateverItsIds) {
    using namespace ChatConst;
    constexpr int kBatches = 2000;
    standin::Player& ann = server.player("ann");
    Wire wire(server, "ann");
    wire.readAll();
    std::mt19937 chance(89);
    const auto oneIn = [&](int n) { return std::uniform_int_distribution(0, n - 1)(chance) == 0; };

    struct Sent {
        MessageId id;
        int serial;
        std::function<void(int)> again;
        int replies = 0;
    };
    // The requests of this batch and the last, whose replies are counted; any other reply is one too many.
    std::deque<Sent> counted;
    size_t fresh = 0;
    size_t resent = 0;
    int stray = 0;
    std::int64_t ids = 0;
    bool askedBeyondHeartbeats = false;
    const auto send = [&](auto message, const auto& body) {
        wire.send(message, body);
        counted.push_back(
            {message.id, wire.serial(), [&wire, message, body](int serial) { wire.sendAgain(serial, message, body); }});
        // A client asks for nothing before its login is answered, so it sends a login again only before anything else.
        if (message.id == M_Auth::login.id) counted.back().again = nullptr;
        askedBeyondHeartbeats = askedBeyondHeartbeats || message.id != M_Auth::heartbeat.id;
        ++fresh;
        ++ids;
    };
    const auto collect = [&] {
        // A reading of others' lines waits for the link to take its answer at once, one of them a poll.
        for (int round = 0; round < 50 && (round < 2 || !server.isIdle()); ++round) {
            server.poll();
            for (const Packet& packet : wire.read()) {
                if (!isReply(packet)) continue;
                const auto found = std::ranges::find_if(counted, [&](const Sent& sent) {
                    return sent.id == packet.messageId && sent.serial == packet.serial;
                });
                if (found == counted.end()) {
                    ++stray;
                } else {
                    ++found->replies;
                }
            }
        }
    };
    // The oldest that many, whose replies have all had the time to come, and one too many the time to follow them.
    const auto check = [&](size_t oldest, int batch) {
        for (; oldest > 0; --oldest) {
            const Sent& sent = counted.front();
            EXPECT_EQ(sent.replies, 1) << "id " << sent.serial << " of message 0x" << std::hex << sent.id << std::dec
                                       << ", batch " << batch;
            counted.pop_front();
        }
    };
    for (int batch = 0; batch < kBatches && !HasFailure(); ++batch) {
        // A new login starts the numbering again: with the same bytes only once the answer of the last has come.
        if (oneIn(40)) {
            collect();
            check(counted.size(), batch);
            wire.restartNumbering();
            clock.advance(1);
            const bool same = askedBeyondHeartbeats && oneIn(2);
            send(M_Auth::login, same ? wire.login() : wire.freshLogin());
            askedBeyondHeartbeats = false;
            // What the client asks next names the pushes of this login.
            collect();
            check(counted.size(), batch);
        }
        const size_t before = counted.size();
        const int requests = std::uniform_int_distribution(1, 12)(chance);
        for (int request = 0; request < requests; ++request) {
            if (oneIn(30)) {
                const int leap = std::uniform_int_distribution(1, 3000)(chance);
                wire.leap(leap);
                ids += leap;
            }
            switch (std::uniform_int_distribution(0, 4)(chance)) {
                case 0: send(M_Auth::heartbeat, NoBody{}); break;
                case 1: send(M_GameSetup::getGameSetup, NoBody{}); break;
                case 2: send(M_GameSetup::setGameSetup, M_GameSetup::Setup{.setupKey = 7, .setupParam = batch}); break;
                case 3: send(M_Chat::getRecentMsg, std::int64_t{Channel::WORLD}); break;
                default: send(M_Auth::reqMissingPush, std::int64_t{standin::Server::lastPushId(ann)}); break;
            }
            // The client sends again what waits 3 s, which on a slow link is what it sent last as well as before.
            if (oneIn(3)) {
                const Sent& again = counted[std::uniform_int_distribution(size_t{0}, counted.size() - 1)(chance)];
                if (again.again) {
                    again.again(again.serial);
                    ++resent;
                }
            }
        }
        collect();
        check(before, batch);
    }
    collect();
    check(counted.size(), kBatches);
    fmt::print("{} requests over {} ids, {} sent again: {} replies to none of them\n", fresh, ids, resent, stray);
    EXPECT_EQ(stray, 0);
    EXPECT_GT(ids, 3 * kLargestSerial);
    EXPECT_FALSE(wire.isClosed());
}

}  // namespace
}  // namespace cloudstep
