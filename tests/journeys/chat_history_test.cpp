// The real client logging in while strangers' lines wait for him, over a slow link and a fast one: what the login's
// reading gives and what it brings later are his history, told by no bubble and no mark, each conversation in the
// order said with its newest line last, and a line said while he logs in is listed once.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/client.h"
#include "engine/widgets/widget.h"
#include "game/account/login/login_ctrl.h"
#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/role/role_model.h"
#include "net/session.h"
#include "pb/chat.h"
#include "standin/features/chat.h"
#include "standin/server.h"
#include "support/game/flooded_game.h"
#include "support/game/game.h"
#include "ui/components/html_label.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

ChatModel& chat() {
    return model<ChatModel>();
}

// The number a line was said under, which `lineOf` writes before its words.
int numberOf(const ChatMsg& msg) {
    return std::stoi(std::string(*msg.content));
}

// What the client shows of the strangers' conversations.
struct Shown {
    size_t lines = 0;
    // Lines listed more than once.
    size_t doubles = 0;
    // Lines that stand after a newer line of their conversation.
    size_t outOfOrder = 0;
    // Conversations whose last line is not the newest their sender said.
    size_t lastNotNewest = 0;
    size_t marked = 0;
};

Shown shown(const std::vector<standin::Player*>& strangers, const std::map<RoleId, int>& newest) {
    Shown seen;
    for (const standin::Player* stranger : strangers) {
        const RoleId sender(stranger->roleId());
        const std::vector<ChatMsg> lines = chat().getPrivateMsgById(sender);
        std::set<int> numbers;
        int highest = -1;
        for (const ChatMsg& line : lines) {
            const int number = numberOf(line);
            if (!numbers.insert(number).second) ++seen.doubles;
            if (number < highest) ++seen.outOfOrder;
            highest = std::max(highest, number);
        }
        seen.lines += lines.size();
        if (!lines.empty() && numberOf(lines.back()) != newest.at(sender)) ++seen.lastNotNewest;
        if (chat().isP2pRedPoint(sender)) ++seen.marked;
    }
    return seen;
}

// The number of the lowest line that the chat window's list shows.
int lastShown(Game& game) {
    Widget* lowest = nullptr;
    for (const char* kind : {"pnlItem_1", "pnlItem_2"}) {
        for (Node* found : game.findAll(fmt::format("pop_chat/unitChat/{}", kind))) {
            auto& item = static_cast<Widget&>(*found);
            if (item.isVisible() && (!lowest || item.getWorldBox().minY() < lowest->getWorldBox().minY())) {
                lowest = &item;
            }
        }
    }
    return lowest ? std::stoi(child<HTMLLabel>(*lowest, "lblText").getContentString()) : -1;
}

class ChatHistory : public testing::Test {
protected:
    std::vector<standin::Player*> strangers(int count) {
        std::vector<standin::Player*> roles;
        for (int n = 0; n < count; ++n) roles.push_back(&server.player(fmt::format("stranger{}", n)));
        return roles;
    }

    // The stranger says the next line to the player.
    void say(standin::Player& stranger) {
        const int number = _said++;
        _newest[RoleId(stranger.roleId())] = number;
        server.run([&] {
            standin::speak(stranger, {.messageType = Channel::P2P, .content = lineOf(number), .receiverId = _self});
        });
    }

    // As the game's own entering does, with the patience of a player whose link is slow; `meanwhile` runs at each
    // frame from the login's start until the game is entered.
    void logIn(const char* account, const std::function<void()>& meanwhile = {}) {
        game.restart();
        game.waitFor("sys_login");
        viewMgr().closePopView();
        ctrl<LoginCtrl>().authLogin(account, "secret");
        game.waitFor("sys_login/btnAccessServe");
        ctrl<LoginCtrl>().connectServer();
        ASSERT_TRUE(game.waitUntil(
            [&] {
                if (meanwhile) meanwhile();
                return viewMgr().getEnterGameTag();
            },
            120))
            << "never entered the game";
        ASSERT_TRUE(game.waitUntil([] { return session().pendingCount() == 0; }, 120)) << "the load never came";
    }

    Game game;
    standin::Server& server = game.server();
    RoleId _self;
    int _said = 0;
    std::map<RoleId, int> _newest;
};

class HistoryAtTheLogin : public ChatHistory, public testing::WithParamInterface<double> {};

// Twenty strangers wrote him ten lines each while he was away. Over a slow link the login gives part of them and the
// rest comes after it, once a push breaks the quiet; over a fast link all at once. Either way nobody wrote since: no
// bubble, no sender marked, and each conversation in the order said, its newest line last.
TEST_P(HistoryAtTheLogin, RaisesNothingAndStandsInTheOrderSaid) {
    const double bytesASecond = GetParam();
    standin::Player& player = game.enter("reader");
    _self = model<RoleModel>().getRoleId();
    const std::vector<standin::Player*> writers = strangers(20);
    for (int line = 0; line < 10; ++line) {
        for (standin::Player* stranger : writers) say(*stranger);
    }
    server.setLinkRate(player, bytesASecond);
    logIn("reader");
    int bubbles = 0;
    Owner listener;
    chat().EVENT_PRIVATE_BUBBLE.subscribe(listener.guard([&](const PrivateBubble&) { ++bubbles; }));
    const size_t atTheLogin = shown(writers, _newest).lines;
    const size_t readings = server.count(M_Chat::getP2pMsgCache);
    server.run([&] { standin::speak(player, {.messageType = Channel::WORLD, .content = "道友们好"}); });
    // What the login's reading left out comes in a reading again.
    if (atTheLogin < static_cast<size_t>(_said)) {
        game.waitUntil([&] { return server.count(M_Chat::getP2pMsgCache) > readings && session().pendingCount() == 0; },
                       60);
    }
    // At least as many as a list of pushed lines keeps, beside the other lines of his list.
    const size_t others = chat().getMsgByChannel(Channel::P2P).size() - atTheLogin;
    const size_t keeps = std::min<size_t>(static_cast<size_t>(_said), std::max(atTheLogin, MAX_MSG_NUM - others));
    game.waitUntil([&] { return shown(writers, _newest).lines >= keeps; }, 120);
    game.wait(5);
    const Shown later = shown(writers, _newest);
    fmt::print(
        "{:.0f} KB/s: {} lines at the login, {} later; {} bubbles, {} of 20 senders marked, {} lines out of order, "
        "{} conversations whose last line is not the newest, {} doubles\n",
        bytesASecond / 1000, atTheLogin, later.lines, bubbles, later.marked, later.outOfOrder, later.lastNotNewest,
        later.doubles);
    EXPECT_GE(later.lines, keeps);
    EXPECT_EQ(bubbles, 0);
    EXPECT_EQ(later.marked, 0U);
    EXPECT_EQ(later.outOfOrder, 0U);
    EXPECT_EQ(later.lastNotNewest, 0U);
    EXPECT_EQ(later.doubles, 0U);

    // What he sees: no bubble tells of a private line, and the conversation he opens ends with its newest line.
    game.tap("win_botton/btnShouYe");
    game.waitFor("sys_main");
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao7"));
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    const std::optional<RoleId> peer = chat().getPrecentPrivateInfo().senderRoleId;
    ASSERT_TRUE(peer && _newest.contains(*peer));
    game.wait(0.5);
    EXPECT_EQ(lastShown(game), _newest.at(*peer));
}

// The link's bytes a second; 0, a fast link.
INSTANTIATE_TEST_SUITE_P(Links, HistoryAtTheLogin, testing::Values(3'000.0, 0.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return info.param > 0 ? "AtThreeKBs" : "OverAFastLink";
                         });

// Five strangers say sixteen lines while he logs in, two a frame, some before the reading of his conversations and
// some after, their pushes coming before its answer or after: each is listed once, in the order said.
TEST_F(ChatHistory, LinesSaidWhileHeLogsInAreListedOnce) {
    game.enter("veteran");
    _self = model<RoleModel>().getRoleId();
    const std::vector<standin::Player*> writers = strangers(5);
    logIn("veteran", [&] {
        for (int line = 0; line < 2 && _said < 16; ++line) say(*writers[static_cast<size_t>(_said) % writers.size()]);
    });
    game.wait(3);
    const Shown seen = shown(writers, _newest);
    fmt::print("{} lines said while he logged in: {} listed, {} doubles, {} out of order\n", _said, seen.lines,
               seen.doubles, seen.outOfOrder);
    EXPECT_EQ(seen.lines, static_cast<size_t>(_said));
    EXPECT_EQ(seen.doubles, 0U);
    EXPECT_EQ(seen.outOfOrder, 0U);
    EXPECT_EQ(seen.lastNotNewest, 0U);
}

}  // namespace
}  // namespace cloudstep
