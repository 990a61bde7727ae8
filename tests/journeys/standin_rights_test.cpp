// The stand-in answers as a game server does: a request is carried out only for those who may make it, and one it
// refuses changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <tuple>

#include <fmt/ranges.h>

#include "game/social/chat/chat_const.h"
#include "game/social/guild/guild_const.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "net/session.h"
#include "pb/auction.h"
#include "pb/chat.h"
#include "pb/errors/chat.h"
#include "pb/errors/guild.h"
#include "pb/guild.h"
#include "pb/homelandtrade.h"
#include "pb/klsz.h"
#include "standin/feature.h"
#include "standin/features/exchange.h"
#include "standin/features/guild.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

// The server's answer to a request sent as the client sends it: its error code, 0 when it was carried out, and the
// reply's bytes.
struct Answer {
    ErrorCode code = -1;
    std::string reply;
};

template <class Body, class Reply>
Answer ask(Game& game, Request<Body, Reply> message, const std::type_identity_t<Body>& body = {}) {
    Owner owner;
    std::optional<Answer> answer;
    const auto accepted = [&answer](const auto& reply) { answer = Answer{0, encodeBody(reply)}; };
    const auto refused = [&answer](ErrorCode code) { answer = Answer{code, {}}; };
    session().request(message, body, owner.guard(accepted), owner.guard(refused));
    EXPECT_TRUE(game.waitUntil([&answer] { return answer.has_value(); })) << message.name;
    return answer.value_or(Answer{});
}

Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

M_Chat::Line command(const std::string& text) {
    return {.messageType = Channel::GMCOMMAND, .content = text};
}

// A new account, and a long-time player whom the server does not name: whatever they send, nothing is granted.
TEST(StandinRights, ConsoleCommandsRunOnlyForTheAccountsThatTheServerNames) {
    for (const char* account : {"wanderer", "veteran3"}) {
        SCOPED_TRACE(account);
        Game game;
        standin::Player& player = game.enter(account);
        const Amount before = yuanbao();
        for (const char* text : {"#@additem 100002 1000000", "#@charge 1", "#@testPay 6 act_5|2", "#@charge 1"}) {
            EXPECT_EQ(ask(game, M_Chat::sendMessage, command(text)).code, GuildError::permissionDenied) << text;
        }
        game.awaitReplies();
        EXPECT_EQ(yuanbao(), before);
        EXPECT_EQ(game.server().run([&] { return standin::resourceOf(player, ResType::YUANBAO); }), before);
    }

    // Typed into the chat, a line that begins with the console's mark goes as a command, and its refusal is told;
    // the same line from a named account is carried out.
    for (const auto& [account, gained] : {std::pair{"veteran3", 0}, std::pair{"veteran", 500}}) {
        SCOPED_TRACE(account);
        Game game;
        game.enter(account);
        const Amount before = yuanbao();
        game.tap("chat_btn_layer/pnlChat");
        game.tap("pop_chat/chatWorld");
        game.type("pop_chat/editText", "#@additem 100002 500");
        game.tap("pop_chat/btnSend");
        if (gained == 0) game.expectToast("无权限");
        game.awaitReplies();
        EXPECT_EQ(yuanbao(), before + gained);
    }
}

}  // namespace
}  // namespace cloudstep
