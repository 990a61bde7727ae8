// A player on a link that carries 10 KB a second, while another account writes him private lines as fast as they go:
// what he asks for is answered within a few seconds, behind no more of their lines than their bound lets his link
// hold, and he keeps his session and his link.
#include <gtest/gtest.h>

#include <functional>

#include "app/client.h"
#include "game/base/res_type.h"
#include "game/social/chat/chat_const.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "net/net_msg.h"
#include "net/session.h"
#include "pb/auth.h"
#include "pb/chat.h"
#include "pb/mail.h"
#include "platform/clock.h"
#include "standin/game_server.h"
#include "support/game/game.h"
#include "support/game/wire.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr GoodsId kStaminaPill{112001};
constexpr double kBytesASecond = 10'000;
// As fast as one sender's lines go: 300 a second, far more than the link carries.
constexpr int kLinesAFrame = 10;
// What a player waits for an answer before he frowns.
constexpr double kFewSeconds = 5;

// The game, with something done before each of its frames.
class FloodedGame : public Game {
public:
    void step() override {
        if (beforeEachFrame) beforeEachFrame();
        Game::step();
    }
    std::function<void()> beforeEachFrame;
};

class SlowLink : public testing::Test {
protected:
    // Seconds from the tap until what it asked for has come: by default, an answer to everything that the client
    // asked.
    double tapAndWait(
        std::string_view target, const std::function<bool()>& come = [] { return session().pendingCount() == 0; }) {
        const double startMs = service<Clock>().nowMs();
        game.tap(target);
        EXPECT_TRUE(game.waitUntil(come, 30)) << "the answer to the tap on " << target << " never came";
        return (service<Clock>().nowMs() - startMs) / 1000;
    }

    FloodedGame game;
    standin::Server& server = game.server();
    standin::Player& player = game.enter("veteran");
};

TEST_F(SlowLink, OneSendersLinesAsFastAsTheyGoLeaveThePlayerHisAnswersHisSessionAndTheNewestLine) {
    using namespace ChatConst;
    server.player("bo");
    Wire talker(server, "bo");
    const RoleId self = model<RoleModel>().getRoleId();
    server.setLinkRate(player, kBytesASecond);
    int said = 0;
    std::string newest;
    game.beforeEachFrame = [&] {
        for (int line = 0; line < kLinesAFrame; ++line) {
            newest = fmt::format("道友第{}问：{}", said++, std::string(40, 'x'));
            talker.send(M_Chat::sendMessage, {.messageType = Channel::P2P, .content = newest, .receiverId = self});
        }
        talker.read();
    };
    game.wait(5);

    const Amount pills = model<BagModel>().getGoodsCountById(kStaminaPill);
    const double bag = tapAndWait("sys_main/btnBaoGuo");
    game.waitFor("sys_bag_view");
    game.tap("sys_bag_view/btnClose");
    game.waitForGone("sys_bag_view");
    const double rewardCentre = tapAndWait("sys_main/btnLingJiang");
    const double claim = tapAndWait("pop_reward/pnlCell@维护补偿/btnGet",
                                    [&] { return model<BagModel>().getGoodsCountById(kStaminaPill) == pills + 2; });
    viewMgr().closeUI("pop_tips_goods_list1");
    game.tap("pop_reward/btnClose");
    game.waitForGone("pop_reward");
    game.beforeEachFrame = {};

    // Once the flood stops, the newest line comes.
    EXPECT_TRUE(game.waitUntil(
        [&] { return service<NetMsg>().lastPushId() == standin::Server::lastPushId(player) && server.isIdle(); }, 30));
    fmt::print(
        "{} lines to a link of {:.0f} KB/s: the bag answered in {:.1f} s, the reward centre in {:.1f} s, the "
        "claim in {:.1f} s\n",
        said, kBytesASecond / 1000, bag, rewardCentre, claim);
    for (const double seconds : {bag, rewardCentre, claim}) EXPECT_LT(seconds, kFewSeconds);
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    game.expectText("pop_chat/unitChat", newest);
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(server.count(M_Auth::reconnect), 0u) << "his link stayed";
    EXPECT_EQ(game.client().bootCount(), 1);
}

}  // namespace
}  // namespace cloudstep
