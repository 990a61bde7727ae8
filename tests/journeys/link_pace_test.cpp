// The real client over a slow link: the pace that the stand-in learns of the link orders and spreads what it carries,
// and loses none of it. A login knows everyone who wrote to the player, whatever the pace; the older lines of a
// conversation follow without another login; the pace follows the link as it is now.
#include <gtest/gtest.h>

#include <set>

#include "app/client.h"
#include "game/account/login/login_ctrl.h"
#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/role/role_model.h"
#include "net/session.h"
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

// Strangers wrote to him while he was away; he logs in again over a slow link. The login gives the newest line of
// every conversation whatever the pace, and the older lines come after it without another login, as far as the
// client keeps them.
TEST_P(LoginOverASlowLink, KnowsEveryoneWhoWroteAndTheOlderLinesFollow) {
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
    game.restart();
    // As the game's own entering does, with the patience of a player whose link is slow.
    game.waitFor("sys_login");
    viewMgr().closePopView();
    ctrl<LoginCtrl>().authLogin(writers.account, "secret");
    game.waitFor("sys_login/btnAccessServe");
    ctrl<LoginCtrl>().connectServer();
    ASSERT_TRUE(game.waitUntil([] { return viewMgr().getEnterGameTag(); }, 120)) << "never entered the game";
    ASSERT_TRUE(game.waitUntil([] { return session().pendingCount() == 0; }, 120)) << "the load never came";
    const Known atTheLogin = known(ids);
    const double loggedInMs = nowMs();
    // A push breaks the quiet after the login, as the first of anyone's does, and shows the client that it misses
    // what the reading left out.
    server.run([&] { standin::speak(player, {.messageType = Channel::WORLD, .content = "道友们好"}); });
    // As many as the client keeps of them, beside the other lines of its list.
    const size_t others = model<ChatModel>().getMsgByChannel(Channel::P2P).size() - atTheLogin.lines;
    const size_t keeps = std::min<size_t>(static_cast<size_t>(said), std::max(atTheLogin.lines, MAX_MSG_NUM - others));
    game.waitUntil([&] { return known(ids).lines >= keeps; }, 120);
    const Known later = known(ids);
    fmt::print(
        "{} strangers of {} lines each at {:.0f} KB/s: {} of {} senders and {} of {} lines known at the login, "
        "{} lines {:.1f} s later\n",
        writers.strangers, writers.linesEach, writers.bytesASecond / 1000, atTheLogin.senders, writers.strangers,
        atTheLogin.lines, said, later.lines, (nowMs() - loggedInMs) / 1000);
    EXPECT_EQ(atTheLogin.senders, static_cast<size_t>(writers.strangers)) << "known at the login";
    EXPECT_GE(later.lines, keeps) << "the older lines never came";
}

// The test's name, whose load the link carries, how many strangers write, the lines each, the link's bytes a second.
const Writers kWriters[] = {
    {"AHundredAndFiftyOfTwoLinesAtThreeKBs", "reader", 150, 2, 3'000},
    {"ThreeHundredOfALineAtTenKBs", "veteran", 300, 1, 10'000},
    {"TwentyOfTenLinesAtThreeKBs", "reader", 20, 10, 3'000},
    {"TwentyOfTenLinesAtFiveKBs", "veteran", 20, 10, 5'000},
};

INSTANTIATE_TEST_SUITE_P(Writers, LoginOverASlowLink, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writers>& info) { return info.param.name; });

}  // namespace
}  // namespace cloudstep
