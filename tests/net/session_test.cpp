#include "net/session.h"

#include <gmock/gmock.h>

#include "net/net_mgr.h"
#include "net/net_msg.h"
#include "pb/auth.h"
#include "pb/errors/auth.h"
#include "pb/game.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/game_server.h"
#include "standin/server.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A session, logged in to a role of the stand-in, whose `test` request doubles a number.
class SessionTest : public testing::Test, public Owner {
protected:
    // The handlers are in place before logIn, so that what happens during the login is recorded
    // too. The listener for onWaitting stays registered for the whole test, which is why a second
    // one is refused later on.
    void SetUp() override {
        server.run([] { standin::on(M_Game::test, [](standin::Player&, std::int64_t number) { return number * 2; }); });
        server.player("ann");
        mgr.setUiBlockCall(guard([this](bool shown) { spinner = shown; }));
        mgr.CONNECT_FAILED.subscribe(guard([this] { events.push_back("failed"); }));
        mgr.DISCONNECT.subscribe(guard([this](const std::string& reason) { events.push_back(reason); }));
        mgr.HEART_TIMEOUT.subscribe(guard([this](double age) { events.push_back(fmt::format("silent {:.0f}", age)); }));
        service<NetMsg>().PUSHID_ERR.subscribe(
            guard([this](int last, int next) { events.push_back(fmt::format("gap {} {}", last, next)); }));
        session().addEventListener(M_Auth::onWaitting,
                                   guard([this](const auto& info) { pushes.push_back(info.place); }));
        logIn();
    }

    // The token is made for the same whole second that goes out as signTime, so the clock is read
    // once. The request is made before a frame has run since connect; the four frames at the end
    // carry the connection and the login through.
    void logIn() {
        mgr.connect("127.0.0.1", server.gamePort());
        const std::int64_t time = clock.wallMs() / 1000;
        session().request(
            M_Auth::login,
            {.uid = "ann", .signTime = time, .token = server.tokenFor("ann", time), .sid = standin::kHomeServerId});
        pass(0.1);
    }

    // Runs whole frames of 25 ms: 0.1 seconds is 4 frames, 2.5 seconds is 100. The count is
    // rounded because a division of such fractions can land just under the whole number, and
    // cutting it off would lose a frame. Nothing moves between calls, so a test may queue several
    // things and have them meet in the same frame.
    void pass(double seconds) {
        constexpr double frame = 0.025;
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) {
            server.poll();
            clock.advance(frame);
            timer().tick();
        }
    }

    // Successes and refusals share one list, a refusal as its negated code, so that a test sees
    // their order too: asking 1 gives 2, or -262 if the server refuses with code 262.
    void ask(std::int64_t number, Spinner shown = Spinner::Shown) {
        session().request(M_Game::test, number, guard([this](std::int64_t reply) { replies.push_back(reply); }),
                          guard([this](ErrorCode code) { replies.push_back(-code); }), shown);
    }

    // The place in the body repeats the push id, so the list of pushes shows which ids were
    // applied and in what order.
    static std::string waiting(int pushId) {
        return framePush(M_Auth::onWaitting.id, pushId, encodeBody(M_Auth::WaittingInfo{.place = pushId}));
    }

    // Declared first, so that it is built before the members below that draw on services, and
    // destroyed after them. The manual clock is provided next, before the server and the manager
    // are there to ask for the time.
    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server;
    NetMgr& mgr = service<NetMgr>();
    std::vector<std::int64_t> replies;
    std::vector<std::int64_t> pushes;
    std::vector<std::string> events;
    bool spinner = false;
};

TEST(Packets, HaveBigEndianHeadsAndCompressOnlyLongBodies) {
    // The two-byte length, 5, counts what follows it: id 259 as 01 03, the serial 12 34, and the
    // compression byte. The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(frameRequest(259, 0x1234, ""), "\x00\x05\x01\x03\x12\x34\x00"s);
    // A reply has a four-byte length, here 7: the id, the compression byte, the serial 2, and the
    // error code 257 as 01 01.
    EXPECT_EQ(frameReply(259, 2, 257, ""), "\x00\x00\x00\x07\x01\x03\x00\x00\x02\x01\x01"s);
    for (const size_t size : {256, 257}) {
        const std::string body(size, 'x');
        PacketStream stream;
        stream.append(*frameRequest(4, 1, body));
        const Packet packet = stream.nextFromClient().value();
        EXPECT_EQ(packet.compressed, size > 256);
        EXPECT_EQ(packet.unpackBody(), body);
    }
}

TEST(Requests, IdsStartAgainAfter32767AndPassOverOnesStillPending) {
    Services services;
    services.provide<Clock, ManualClock>();
    Owner owner;
    std::vector<std::int64_t> answered;
    const auto ask = [&](std::int64_t number) {
        session().request(M_Game::test, number,
                          owner.guard([&answered, number](std::int64_t) { answered.push_back(number); }));
    };
    // Hands in an answer as if it had come off the link, so no connection is needed and the test
    // picks which id is answered when.
    const auto answer = [](int requestId) {
        service<NetMsg>().onReceiveC2S({.messageId = M_Game::test.id, .serial = requestId});
    };
    ask(1);  // It waits all along, under the id 1.
    for (int requestId = 2; requestId <= kLargestSerial; ++requestId) {
        ask(requestId);
        answer(requestId);
    }
    // The ids have come round to 1, which the first request still holds, so this one gets 2. The
    // list then has 32766 answers from the loop and these two, 32768 in all.
    ask(0);
    answer(2);
    answer(1);
    ASSERT_EQ(answered.size(), size_t{kLargestSerial + 1});
    EXPECT_THAT(std::vector(answered.end() - 3, answered.end()), ElementsAre(kLargestSerial, 0, 1));

    session().reset();
    // After a reset the count begins again at 1, and the old requests no longer hold their ids.
    ask(5);
    answer(1);
    EXPECT_EQ(answered.back(), 5);
}

// The server keeps which requests it carried out, so as to carry out none twice; an id that the client gives again
// once it has come round is a new request.
TEST_F(SessionTest, RequestsPastTheLargestIdAreCarriedOutAsNewOnes) {
    // More than 32767, so over 7,000 of the requests go out under ids used before. If the server
    // took those for repeats, their replies would be wrong or absent.
    constexpr int kRequests = 40000;
    for (int sent = 0; sent < kRequests; sent += 500) {
        for (int n = 0; n < 500; ++n) ask(sent + n);
        pass(0.1);
    }
    pass(1);
    ASSERT_EQ(replies.size(), size_t{kRequests});
    EXPECT_EQ(replies.back(), 2 * (kRequests - 1));
    EXPECT_EQ(std::ranges::count_if(replies, [](std::int64_t reply) { return reply < 0; }), 0);
}

TEST_F(SessionTest, RepliesAndRefusalsReachTheirRequestsEvenInPieces) {
    server.split(M_Game::test);
    server.refuse(M_Game::test, AuthError::banAccount);
    ask(1);
    ask(100000);
    pass(0.05);
    EXPECT_THAT(replies, IsEmpty());
    pass(0.1);
    EXPECT_THAT(replies, ElementsAre(-262, 200000));
}

TEST_F(SessionTest, TheSpinnerStaysUntilTheLastBlockingReplyAndALostReplyIsAskedForAgain) {
    server.drop(M_Game::test);
    ask(1);
    ask(2);
    ask(3, Spinner::Hidden);
    pass(2.5);
    // The reply to the first request is lost, so those to 2 and 3 overtake it. The spinner stays
    // for the first alone, as the third request is hidden.
    EXPECT_THAT(replies, ElementsAre(4, 6));
    EXPECT_TRUE(spinner);
    pass(4);
    EXPECT_THAT(replies, ElementsAre(4, 6, 2));
    EXPECT_FALSE(spinner);
    EXPECT_THAT(server.received(M_Game::test), ElementsAre(1, 2, 3)) << "the work is done once";
}

TEST_F(SessionTest, ARequestAnsweredTwiceCallsBackOnce) {
    // An unanswered request is asked again within 6.5 seconds, as the test above shows, so a reply
    // held for longer finds a second asking already made.
    server.delay(M_Game::test, 7);
    ask(1);
    pass(8);
    EXPECT_THAT(replies, ElementsAre(2));
}

TEST_F(SessionTest, PushesApplyInOrderAcrossTheLargestId) {
    // 1 follows 32767, so both apply. 3 comes while 2 is due: it is reported as a gap and left
    // out, and 2 still applies after it.
    server.sendRaw(waiting(32767) + waiting(1) + waiting(3) + waiting(2));
    pass(0.1);
    EXPECT_THAT(pushes, ElementsAre(32767, 1, 2));
    EXPECT_THAT(events, ElementsAre("gap 1 3"));

    ExpectedFaults faults;
    EXPECT_FALSE(session().addEventListener(M_Auth::onWaitting, [] {}));
    EXPECT_TRUE(faults.mention("proto already registed"));
}

// The server numbers a login's pushes from 0, so a session resumed before the first of them came knows what is lost.
TEST_F(SessionTest, AResumedSessionCountsItsLoginsPushesFromNought) {
    service<NetMsg>().resumeNumbering();
    server.sendRaw(waiting(3));
    pass(0.1);
    EXPECT_THAT(pushes, IsEmpty());
    EXPECT_THAT(events, ElementsAre("gap 0 3"));

    server.sendRaw(waiting(1) + waiting(2) + waiting(3));
    pass(0.1);
    // Resuming in mid-stream must keep the count at 3; were it set back to 0, push 4 would be a
    // gap and not apply.
    service<NetMsg>().resumeNumbering();
    server.sendRaw(waiting(4));
    pass(0.1);
    EXPECT_THAT(pushes, ElementsAre(1, 2, 3, 4));
}

TEST_F(SessionTest, BadPacketsAndFailingCallbacksDoNotStopTheStream) {
    ExpectedFaults faults;
    session().request(M_Game::test, 1, [] { fail("broken handler"); });
    ask(2);
    // The good push comes last in one run of bytes, so it arrives only if the reader gets past
    // both bad ones.
    server.sendRaw(framePush(0x7fff, 1, "") + framePush(M_Auth::onWaitting.id, 1, "\x09\x09") + waiting(2));
    pass(0.1);
    EXPECT_THAT(pushes, ElementsAre(2));
    EXPECT_THAT(replies, ElementsAre(4));
    for (const char* text : {"proto is invalid in RecvData", "decode proto failed:", "broken handler"}) {
        EXPECT_TRUE(faults.mention(text)) << text;
    }
}

TEST_F(SessionTest, APushThatDoesNotDecodeIsLoggedAndCountsAsReceived) {
    ExpectedFaults faults;
    // Its id is still counted. Otherwise 3 would be taken for a gap after 1, and the pushes behind
    // it would be held back.
    const std::string unreadable = framePush(M_Auth::onWaitting.id, 2, "\x09\x09");
    server.sendRaw(waiting(1) + unreadable + waiting(3) + waiting(4) + waiting(5));
    pass(0.1);
    EXPECT_THAT(pushes, ElementsAre(1, 3, 4, 5));
    EXPECT_THAT(events, IsEmpty()) << "no gap";
    ASSERT_EQ(faults.texts.size(), 1u);
    EXPECT_THAT(faults.texts[0], testing::HasSubstr("onWaitting"));
    EXPECT_THAT(faults.texts[0], testing::HasSubstr("pushId:2"));
}

TEST_F(SessionTest, ASuccessWhoseBodyDoesNotDecodeFailsTheRequest) {
    ExpectedFaults faults;
    server.run([] { standin::onRaw(M_Game::test, [](standin::Player&, std::string_view) { return "\x09\x09"s; }); });
    ask(1);
    ask(2, Spinner::Hidden);
    // Long enough for a repeat, yet there is one failure and one logged fault for each request: an
    // unreadable success ends it at once.
    pass(10);
    EXPECT_THAT(replies, ElementsAre(-SystemError::serialize, -SystemError::serialize));
    EXPECT_FALSE(spinner);
    EXPECT_EQ(session().pendingCount(), 0u);
    ASSERT_EQ(faults.texts.size(), 2u);
    EXPECT_THAT(faults.texts[0], testing::HasSubstr("game.test"));
    // The login took id 1, so the first request of the test is 2.
    EXPECT_THAT(faults.texts[0], testing::HasSubstr("requestId:2"));
}

TEST_F(SessionTest, AnImpossibleLengthEndsTheConnectionAndTheNextStartsClean) {
    // The lengths are 2, too short for a head; 2147483647; and 4, one byte short of the five that
    // id, compression byte and serial take.
    for (const std::string& bytes : {"\x00\x00\x00\x02zz"s, "\x7f\xff\xff\xff"s, "\x00\x00\x00\x04\x00\x04\x00\x00"s}) {
        server.sendRaw(bytes);
        pass(0.1);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("receive:malformed packet"));
        logIn();
        EXPECT_EQ(session().pendingCount(), 0u);
    }
}

TEST_F(SessionTest, BytesThatComeWithTheCloseAreDelivered) {
    server.sendRaw(waiting(1));
    server.cutLink();
    pass(0.1);
    EXPECT_THAT(pushes, ElementsAre(1));
    EXPECT_THAT(events, ElementsAre("receive:closed"));
}

TEST_F(SessionTest, AConnectGivesUpAfterSixSecondsOrSucceedsOnARetry) {
    server.setAway(true);
    mgr.connect("127.0.0.1", server.gamePort());
    pass(5.9);
    EXPECT_TRUE(spinner && events.empty());
    pass(5);
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_FALSE(spinner);

    mgr.connect("127.0.0.1", server.gamePort());
    pass(3);
    // No new connect is called, so the attempt under way has to try again by itself.
    server.setAway(false);
    pass(1.2);
    EXPECT_TRUE(session().isConnected());
}

TEST_F(SessionTest, SilenceTimesOutAfterThreeBeatsAndAResetForgetsThem) {
    server.setSilent(true);
    ask(1);
    pass(19.5);
    EXPECT_THAT(events, IsEmpty());
    pass(10);
    // Reported once, though the silence lasts to 29.5 seconds. Taking the list empties it for the
    // second half.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("silent 20"));

    session().close();
    session().reset();
    server.setSilent(false);
    logIn();
    // Longer than the 20 seconds after which silence is reported, so beats left over from the old
    // link would show. The request made before the reset is neither answered nor refused.
    pass(30);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(replies, IsEmpty());
}

// The night that the machine slept is silence too, though its steady clock stood.
TEST_F(SessionTest, TheSilenceOfALinkCountsTheTimeTheMachineSlept) {
    server.setSilent(true);
    clock.sleep(8 * 3600);
    pass(25);
    // Eight hours are 28800 seconds, and the 20 awake before the report come on top.
    EXPECT_THAT(events, ElementsAre("silent 28820"));
}

TEST_F(SessionTest, ABodyTooLongForItsHeadIsRefusedWithoutHarmingTheStream) {
    // Random bytes hardly shrink when packed, so 70000 of them stay above the 65535 that a
    // two-byte length can tell.
    std::string noise;
    while (noise.size() < 70000) noise += static_cast<char>(rng().next());
    session().request(M_Game::viewShow, {.name = noise}, {},
                      guard([this](ErrorCode code) { replies.push_back(-code); }));
    ask(1);
    pass(0.1);
    // The refusal is made on the client and the reply comes from the server, so the test leaves
    // their order open.
    EXPECT_THAT(replies, testing::UnorderedElementsAre(-SystemError::messageTooLong, 2));
    EXPECT_EQ(session().pendingCount(), 0u);
    EXPECT_EQ(server.count(M_Game::viewShow), 0u);
}

}  // namespace
}  // namespace cloudstep
