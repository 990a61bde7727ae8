// The real client over a slow link: the pace that the stand-in learns of the link orders and spreads what it carries,
// and loses none of it. A login knows everyone who wrote to the player, whatever the pace; the older lines of a
// conversation follow without another login; the pace follows the link as it is now.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>

#include "app/client.h"
#include "game/account/login/login_ctrl.h"
#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/role/role_model.h"
#include "net/session.h"
#include "pb/auth.h"
#include "pb/chat.h"
#include "platform/clock.h"
#include "standin/features/chat.h"
#include "standin/server.h"
#include "support/game/flooded_game.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

double nowMs() {
    return service<Clock>().nowMs();
}

// What the client holds of his conversations: who wrote to him, and how many lines.
struct Known {
    size_t senders = 0;
    size_t lines = 0;
};

Known known(const std::set<RoleId>& writers) {
    std::set<RoleId> senders;
    size_t lines = 0;
    for (const ChatMsg& msg : model<ChatModel>().getMsgByChannel(Channel::P2P)) {
        if (!msg.senderRoleId.has() || !writers.contains(*msg.senderRoleId)) continue;
        senders.insert(*msg.senderRoleId);
        ++lines;
    }
    return {senders.size(), lines};
}

// Starts the client again and logs the account in as far as the choice of its server, as the game's own entering does.
void reachTheServers(Game& game, const char* account) {
    game.restart();
    game.waitFor("sys_login");
    viewMgr().closePopView();
    ctrl<LoginCtrl>().authLogin(account, "secret");
    game.waitFor("sys_login/btnAccessServe");
}

struct Writers {
    const char* name;
    // Whose load the link carries at the login: a veteran's is long enough for the stand-in to learn the link's pace
    // before the reading.
    const char* account;
    int strangers;
    int linesEach;
    double bytesASecond;
};

void PrintTo(const Writers& writers, std::ostream* out) {
    *out << writers.name;
}

class LoginOverASlowLink : public testing::TestWithParam<Writers> {
protected:
    Game game;
    standin::Server& server = game.server();
};

// Strangers wrote to him while he was away; he logs in again over a slow link. He enters soon, however many wrote,
// with no reconnection: the reading of his conversations is given a part at a time, each within a few seconds of the
// link, the newest line of every conversation first. The rest come after it without another login: everyone who wrote
// is known within a minute, and the older lines follow as far as the client keeps them.
TEST_P(LoginOverASlowLink, EntersSoonAndKnowsEveryoneWhoWroteWithinAMinute) {
    const Writers& writers = GetParam();
    standin::Player& player = game.enter(writers.account);
    const RoleId self = model<RoleModel>().getRoleId();
    std::vector<standin::Player*> strangers;
    std::set<RoleId> ids;
    for (int n = 0; n < writers.strangers; ++n) {
        strangers.push_back(&server.player(fmt::format("stranger{}", n)));
        ids.insert(RoleId(strangers.back()->roleId()));
    }
    int said = 0;
    for (int line = 0; line < writers.linesEach; ++line) {
        for (standin::Player* stranger : strangers) {
            server.run([&] {
                standin::speak(*stranger, {.messageType = Channel::P2P, .content = lineOf(said++), .receiverId = self});
            });
        }
    }
    server.setLinkRate(player, writers.bytesASecond);
    // With the patience of a player whose link is slow.
    reachTheServers(game, writers.account);
    const size_t reconnections = server.count(M_Auth::reconnect);
    const size_t logins = server.count(M_Auth::login);
    const double startMs = nowMs();
    ctrl<LoginCtrl>().connectServer();
    ASSERT_TRUE(game.waitUntil([] { return viewMgr().getEnterGameTag(); }, 120)) << "never entered the game";
    const double enteredMs = nowMs();
    ASSERT_TRUE(game.waitUntil([] { return session().pendingCount() == 0; }, 120)) << "the load never came";
    const Known atTheLogin = known(ids);
    // A push breaks the quiet after the login, as the first of anyone's does, and shows the client that it misses
    // what the reading left out.
    server.run([&] { standin::speak(player, {.messageType = Channel::WORLD, .content = "道友们好"}); });
    game.waitUntil([&] { return known(ids).senders == ids.size(); }, 60);
    const double allKnownMs = nowMs();
    // As many lines as the client keeps of them, beside the other lines of its list.
    const size_t others = model<ChatModel>().getMsgByChannel(Channel::P2P).size() - known(ids).lines;
    const size_t keeps = std::min<size_t>(static_cast<size_t>(said), std::max(ids.size(), MAX_MSG_NUM - others));
    game.waitUntil([&] { return known(ids).lines >= keeps; }, 120);
    const Known later = known(ids);
    const size_t reconnected = server.count(M_Auth::reconnect) - reconnections;
    const size_t loggedIn = server.count(M_Auth::login) - logins;
    fmt::print(
        "{} strangers of {} lines each at {:.0f} KB/s: entered in {:.1f} s, {} reconnections, {} logins, {} readings; "
        "{} of {} senders and {} of {} lines known at the login, {} senders {:.1f} s after the start, {} lines "
        "{:.1f} s after it\n",
        writers.strangers, writers.linesEach, writers.bytesASecond / 1000, (enteredMs - startMs) / 1000, reconnected,
        loggedIn, server.count(M_Chat::getP2pMsgCache), atTheLogin.senders, writers.strangers, atTheLogin.lines, said,
        later.senders, (allKnownMs - startMs) / 1000, later.lines, (nowMs() - startMs) / 1000);
    EXPECT_LT(enteredMs - startMs, 10'000) << "entered";
    EXPECT_EQ(reconnected, 0u);
    EXPECT_EQ(loggedIn, 1u);
    EXPECT_EQ(later.senders, ids.size()) << "senders known";
    EXPECT_LT(allKnownMs - startMs, 60'000) << "every sender known";
    EXPECT_GE(later.lines, keeps) << "the older lines never came";
}

// The test's name, whose load the link carries, how many strangers write, the lines each, and the link's bytes a
// second.
const Writers kWriters[] = {
    {"AHundredAndFiftyOfTwoLinesAtThreeKBs", "reader", 150, 2, 3'000},
    {"ThreeHundredOfALineAtTenKBs", "veteran", 300, 1, 10'000},
    {"TwentyOfTenLinesAtThreeKBs", "reader", 20, 10, 3'000},
    {"TwentyOfTenLinesAtFiveKBs", "veteran", 20, 10, 5'000},
    {"AHundredAndFiftyOfALineAtThreeKBs", "reader", 150, 1, 3'000},
    {"ThreeHundredOfALineAtThreeKBs", "reader", 300, 1, 3'000},
    {"FourHundredAndFiftyOfALineAtThreeKBs", "reader", 450, 1, 3'000},
    {"SevenHundredOfALineAtThreeKBs", "reader", 700, 1, 3'000},
};

INSTANTIATE_TEST_SUITE_P(Writers, LoginOverASlowLink, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writers>& info) { return info.param.name; });

// After a login over a slow link, while an answer of his is lost again and again, the client spaces out its askings for
// what the reading left out; others speak in the world now and then, and a line of theirs may come in turn after the
// word to read again and before the client asks. Every part of the reading comes all the same.
TEST(ReadingOverASlowLink, ComesWholeThoughPushesInTurnFollowTheWordsToReadAgain) {
    Game game;
    standin::Server& server = game.server();
    standin::Player& player = game.enter("reader");
    const RoleId self = model<RoleModel>().getRoleId();
    std::set<RoleId> ids;
    std::vector<standin::Player*> strangers;
    for (int n = 0; n < 450; ++n) {
        standin::Player& stranger = *strangers.emplace_back(&server.player(fmt::format("stranger{}", n)));
        ids.insert(RoleId(stranger.roleId()));
        server.run(
            [&] { standin::speak(stranger, {.messageType = Channel::P2P, .content = lineOf(n), .receiverId = self}); });
    }
    server.setLinkRate(player, 3'000);
    reachTheServers(game, "reader");
    const double startMs = nowMs();
    ctrl<LoginCtrl>().connectServer();
    ASSERT_TRUE(game.waitUntil([] { return session().pendingCount() == 0 && viewMgr().getEnterGameTag(); }, 120));
    for (int lost = 0; lost < 100; ++lost) server.drop(M_Chat::readRoleP2pMsgCache);
    ctrl<ChatCtrl>().readRoleP2pMsgCache(*ids.begin());
    int spoken = 0;
    double spokeMs = 0;
    game.waitUntil(
        [&] {
            if (nowMs() - spokeMs >= 10'000) {
                spokeMs = nowMs();
                server.run([&] {
                    standin::speak(*strangers[static_cast<size_t>(spoken)],
                                   {.messageType = Channel::WORLD, .content = fmt::format("道友{}", spoken)});
                });
                ++spoken;
            }
            return known(ids).senders == ids.size();
        },
        300);
    fmt::print("{} of {} senders known {:.1f} s after the start, {} lines said in the world\n", known(ids).senders,
               ids.size(), (nowMs() - startMs) / 1000, spoken);
    EXPECT_EQ(known(ids).senders, ids.size()) << "the reading never came whole";
}

// The veteran, whose load is long, logs in again over a link of 3 KB/s that hides nothing of its own, while one he
// has written to says a line to him: the client sends again every request that waits 3 s for its answer, which is on
// its way, and none of that holds back what the link carries, so that he enters within 8.5 s and the line comes within
// 7.5 s of being said.
TEST(VeteranOverASlowLink, EntersSoonAndALineSaidToHimMeanwhileComesSoon) {
    Game game;
    standin::Server& server = game.server();
    standin::Player& player = game.enter("veteran");
    standin::Player& peer = server.player("peer");
    const RoleId self = model<RoleModel>().getRoleId();
    server.run([&] {
        standin::speak(player,
                       {.messageType = Channel::P2P, .content = "道友安好", .receiverId = RoleId(peer.roleId())});
    });
    server.setLinkRate(player, 3'000);
    reachTheServers(game, "veteran");
    const double startMs = nowMs();
    ctrl<LoginCtrl>().connectServer();
    game.wait(1);
    const double saidMs = nowMs();
    server.run(
        [&] { standin::speak(peer, {.messageType = Channel::P2P, .content = "你到了么？", .receiverId = self}); });
    const auto heard = [&] {
        return std::ranges::any_of(model<ChatModel>().getMsgByChannel(Channel::P2P),
                                   [](const ChatMsg& msg) { return *msg.content == "你到了么？"; });
    };
    std::optional<double> heardMs;
    std::optional<double> enteredMs;
    game.waitUntil(
        [&] {
            if (!heardMs && heard()) heardMs = nowMs();
            if (!enteredMs && viewMgr().getEnterGameTag()) enteredMs = nowMs();
            return heardMs && enteredMs;
        },
        60);
    fmt::print("the veteran over 3 KB/s: entered in {:.1f} s, the line said 1 s in came {:.1f} s after it\n",
               enteredMs ? (*enteredMs - startMs) / 1000 : -1.0, heardMs ? (*heardMs - saidMs) / 1000 : -1.0);
    ASSERT_TRUE(enteredMs) << "never entered";
    ASSERT_TRUE(heardMs) << "the line never came";
    EXPECT_LT(*enteredMs - startMs, 8'500);
    EXPECT_LT(*heardMs - saidMs, 7'500);
}

// The veteran, who has everything open and so the longest load of answers at his login, logs in again over a slow
// link: the stand-in hands the link no more of it than the link carries in about a second and lets each heartbeat's
// answer go ahead of the rest, so that however long his load, no heartbeat waits more than a few seconds and the
// client never gives the link up.
class VeteranOverASlowLinkBeats : public testing::TestWithParam<double> {};

TEST_P(VeteranOverASlowLinkBeats, EntersWithNoReconnectionEveryHeartbeatAnsweredWithinAFewSeconds) {
    const double bytesASecond = GetParam();
    Game game;
    standin::Server& server = game.server();
    standin::Player& player = game.enter("veteran");
    server.setLinkRate(player, bytesASecond);
    reachTheServers(game, "veteran");
    const size_t reconnections = server.count(M_Auth::reconnect);
    const size_t logins = server.count(M_Auth::login);
    const double startMs = nowMs();
    ctrl<LoginCtrl>().connectServer();
    // How long each heartbeat waited for its answer, until the load has come and a few beats more: they are answered
    // in the order sent.
    std::deque<double> beatsSentMs;
    double longestBeatMs = 0;
    std::optional<double> enteredMs;
    std::optional<double> loadedMs;
    const auto watchBeats = [&] {
        const size_t pending = session().pendingCount(M_Auth::heartbeat);
        while (beatsSentMs.size() < pending) beatsSentMs.push_back(nowMs());
        while (beatsSentMs.size() > pending) beatsSentMs.pop_front();
        if (!beatsSentMs.empty()) longestBeatMs = std::max(longestBeatMs, nowMs() - beatsSentMs.front());
    };
    game.waitUntil(
        [&] {
            watchBeats();
            if (!enteredMs && viewMgr().getEnterGameTag()) enteredMs = nowMs();
            if (enteredMs && !loadedMs && session().pendingCount() == 0) loadedMs = nowMs();
            return loadedMs && nowMs() - *loadedMs > 12'000;
        },
        120);
    const size_t reconnected = server.count(M_Auth::reconnect) - reconnections;
    const size_t loggedIn = server.count(M_Auth::login) - logins;
    fmt::print(
        "the veteran over {:.0f} KB/s: entered in {:.1f} s, loaded in {:.1f} s, {} reconnections, {} logins, "
        "a heartbeat waited {:.1f} s at most\n",
        bytesASecond / 1000, enteredMs ? (*enteredMs - startMs) / 1000 : -1.0,
        loadedMs ? (*loadedMs - startMs) / 1000 : -1.0, reconnected, loggedIn, longestBeatMs / 1000);
    ASSERT_TRUE(enteredMs) << "never entered";
    EXPECT_EQ(reconnected, 0u);
    EXPECT_EQ(loggedIn, 1u);
    EXPECT_LT(longestBeatMs, 3'000) << "a heartbeat waited";
}

INSTANTIATE_TEST_SUITE_P(Paces, VeteranOverASlowLinkBeats, testing::Values(1'000, 3'000),
                         [](const testing::TestParamInfo<double>& info) {
                             return fmt::format("At{:.0f}KBs", info.param / 1000);
                         });

}  // namespace
}  // namespace cloudstep
