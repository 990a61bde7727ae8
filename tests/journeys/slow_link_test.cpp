// A player on a slow link, while another account writes him private lines as fast as they go: what he asks for is
// answered within a few seconds, behind no more of their lines than their bound lets his link hold, and he keeps his
// session, and his link where it does not break. The link holds out of the server's sight what it carries and what
// his receive buffer holds, as a real one does.
#include <gtest/gtest.h>

#include <functional>

#include "app/client.h"
#include "game/base/res_type.h"
#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "net/net_msg.h"
#include "net/session.h"
#include "pb/auth.h"
#include "pb/chat.h"
#include "pb/errors/system.h"
#include "pb/god_treasure.h"
#include "pb/lingfu.h"
#include "pb/mail.h"
#include "pb/redpacket.h"
#include "platform/clock.h"
#include "standin/game_server.h"
#include "support/game/flooded_game.h"
#include "support/game/game.h"
#include "support/game/wire.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr GoodsId kStaminaPill{112001};
// As fast as one sender's lines go: 300 a second, far more than the link carries.
constexpr int kLinesAFrame = 10;
// What a player waits for an answer before he frowns.
constexpr double kFewSeconds = 5;

struct LinkCase {
    const char* name;
    double bytesASecond;
    // Breaks of the link while the lines come, one every so many seconds.
    int cuts = 0;
    double secondsBetweenCuts = 0;
};

const LinkCase kLinks[] = {
    {.name = "TenKBs", .bytesASecond = 10'000},
    {.name = "ThirtyKBsFiveCuts", .bytesASecond = 30'000, .cuts = 5, .secondsBetweenCuts = 4},
};

std::string lineNumbered(int said) {
    return fmt::format("道友第{}问：{}", said, std::string(40, 'x'));
}

void PrintTo(const LinkCase& link, std::ostream* out) {
    *out << link.name;
}

class SlowLink : public testing::TestWithParam<LinkCase> {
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

TEST_P(SlowLink, OneSendersLinesAsFastAsTheyGoLeaveThePlayerHisAnswersHisSessionAndTheNewestLine) {
    using namespace ChatConst;
    const LinkCase& link = GetParam();
    const standin::Player& bo = server.player("bo");
    Wire talker(server, "bo");
    const RoleId self = model<RoleModel>().getRoleId();
    server.setLinkRate(player, link.bytesASecond);
    int said = 0;
    std::string newest;
    int cut = 0;
    const double firstCutMs = service<Clock>().nowMs() + link.secondsBetweenCuts * 1000;
    game.beforeEachFrame = [&] {
        if (cut < link.cuts && service<Clock>().nowMs() >= firstCutMs + cut * link.secondsBetweenCuts * 1000) {
            // Every link breaks; the sender's comes back at once.
            server.cutLink();
            EXPECT_EQ(talker.comeBack(), SystemError::success);
            ++cut;
        }
        for (int line = 0; line < kLinesAFrame; ++line) {
            newest = lineNumbered(said++);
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
    game.waitFor("pop_tips_goods_list1");
    viewMgr().closeUI("pop_tips_goods_list1");
    game.tap("pop_reward/btnClose");
    game.waitForGone("pop_reward");
    EXPECT_TRUE(game.waitUntil([&] { return cut == link.cuts; }, 30));
    game.beforeEachFrame = {};
    const size_t askedInTheFlood = server.count(M_Auth::reqMissingPush);
    const size_t conversationsRead = server.count(M_Chat::getP2pMsgCache);
    // The lists of the shared channels' lines and the alliance's bubbles, which a link that stays up is not told of.
    const auto sharedListsRead = [&] {
        return std::vector<size_t>{server.count(M_Chat::getRecentMsg), server.count(M_RedPacket::reqGuildRedPackets),
                                   server.count(M_Lingfu::reqGuildLingfuInfo),
                                   server.count(M_GodTreasure::reqGodTreasure)};
    };
    const std::vector<size_t> sharedReadBefore = sharedListsRead();

    // Once the flood stops, the newest line comes. Lines said to him were let go while his link was up, as they came
    // faster than it carries: once all that waited has come, he is told so, and reads his conversations again.
    if (link.cuts == 0) {
        EXPECT_TRUE(game.waitUntil([&] { return server.count(M_Chat::getP2pMsgCache) > conversationsRead; }, 30))
            << "never told that lines said to him were let go";
    }
    EXPECT_TRUE(game.waitUntil(
        [&] { return service<NetMsg>().lastPushId() == standin::Server::lastPushId(player) && server.isIdle(); }, 30));
    fmt::print(
        "{} lines to a link of {:.0f} KB/s broken {} times: the bag answered in {:.1f} s, the reward centre in {:.1f} "
        "s, the claim in {:.1f} s; {} askings for missed pushes\n",
        said, link.bytesASecond / 1000, link.cuts, bag, rewardCentre, claim, server.count(M_Auth::reqMissingPush));
    for (const double seconds : {bag, rewardCentre, claim}) EXPECT_LT(seconds, kFewSeconds);
    // What a link that loses nothing carries comes in turn, however often the client sends a request again.
    if (link.cuts == 0) {
        EXPECT_EQ(askedInTheFlood, 0u) << "a push came out of turn";
        EXPECT_EQ(server.count(M_Auth::reqMissingPush), 1u) << "told more than once";
        EXPECT_EQ(server.count(M_Chat::getP2pMsgCache), conversationsRead + 1);
        EXPECT_EQ(sharedListsRead(), sharedReadBefore) << "read again what a link that stayed up never lets go untold";
        // What it read fills in what was let go: his conversation with the sender holds its newest lines whole, as
        // many as his private list has room for.
        std::vector<std::string> heard;
        for (const ChatMsg& line : model<ChatModel>().getPrivateMsgById(RoleId(bo.roleId()))) {
            heard.push_back(*line.content);
        }
        EXPECT_GE(heard.size(), MAX_MSG_NUM / 2);
        std::vector<std::string> newestSaid;
        for (int n = said - static_cast<int>(heard.size()); n < said; ++n) newestSaid.push_back(lineNumbered(n));
        std::ranges::sort(heard);
        std::ranges::sort(newestSaid);
        EXPECT_EQ(heard, newestSaid) << "lines let go are missing from his conversation";
    }
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    game.expectText("pop_chat/unitChat", newest);
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(server.count(M_Auth::reconnect), 2u * link.cuts) << "his link, and the sender's, came back once a break";
    EXPECT_EQ(game.client().bootCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Links, SlowLink, testing::ValuesIn(kLinks),
                         [](const testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace cloudstep
