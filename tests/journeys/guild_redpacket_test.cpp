/*
 * Plays alliance red packets through the screens and checks what is shown against the client's
 * models and the server's request counts. A packet reaches the player either as a bubble, whose
 * list takes a share straight from its row, or as a row of the packet screen, where a popup to
 * open it comes between; both paths end in the popup that sums up the shares. Single-client
 * journeys have the server send for a member, delay a reply or answer from a replaced handler,
 * while the peer tests run a second client, so that two roles' sends and takes meet. Replies come
 * later than taps, so balances are compared only after the replies are in.
 */
#include <gtest/gtest.h>

#include "game/common/bubbles/bubbles.h"
#include "game/social/guild_donate/guild_donate_ctrl.h"
#include "game/social/guild_redpacket/guild_redpacket_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/redpacket.h"
#include "pb/redpacket.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/guild.h"
#include "standin/features/guild_redpacket.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "support/game/two_clients.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The balance as the client's model holds it, not the server's: a share counts here only once the
// client has handled what pays it. Callers read it before the tap and again after awaitReplies.
Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

// Sends a packet on the server's side in the name of a member of the role's alliance, with no
// request from the client. The id is written through a reference and returned right after, and it
// stays 0 when nothing was sent.
std::int64_t sends(Game& game, std::int64_t roleId, int confId = 4) {
    std::int64_t id = 0;
    game.serve([&] { id = standin::memberSendsRedPacket(standin::allianceOfRole(roleId), confId); });
    return id;
}

// Waits for a row, not just for the screen, so that callers can tap rows at once. It needs an
// alliance with at least one packet listed.
void openScreen(Game& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/btn_sys9");
    game.waitFor("sys_guild_red/pnlGuildRow");
}

TEST(GuildRedPacketJourney, AMembersPacketDropsABubbleWhoseListTakesItAndGathersWhatComesMeanwhile) {
    Game game;
    const std::int64_t me = game.enter("veteran").roleId();
    // Everything below hangs on this packet, so the test stops here when none was sent.
    ASSERT_NE(sends(game, me), 0);
    game.waitFor("pop_guild_red_pao/pnlPao1");
    EXPECT_TRUE(redDots().isLit(RedDotId(3058))) << "the alliance-packet tab is marked at once";
    // Taken from the model before the tap, as the name that both the list's row and the share
    // popup's title must show later.
    const std::string sender = *model<RedPacketModel>().getNewestPacket()->nickname;
    game.tap("pop_guild_red_pao/pnlPao1");
    game.expectText("pop_daomeng_red/pnlRow#1/txtName", sender);
    game.expectText("pop_daomeng_red/pnlRow#1/txtText", "仙缘深厚，广结善缘");
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao1")) << "the tap clears the bubble";

    // While the list is open, packets go straight into it.
    sends(game, me, 2);
    sends(game, me, 3);
    // The bubble's packet is the first row and the two sent since are the others, so a third row
    // means that both went into the open list.
    game.waitFor("pop_daomeng_red/pnlRow#3");
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao1"));

    const Amount before = yuanbao();
    // The delay holds the reply back while the second tap of the pair lands. With a quick reply
    // the popup could already cover the row, and the count of one would prove little.
    game.server().delay(M_RedPacket::openRedPacket, 2);
    game.tap("pop_daomeng_red/pnlRow#1/btnGet", 2);
    game.waitFor("pop_get_redvalue");
    EXPECT_EQ(game.server().count(M_RedPacket::openRedPacket), 1u) << "the stalled take holds the list";
    game.expectText("pop_get_redvalue/txtTitle", sender + "的红包");
    // The player is the latest to take, so the last receipt is the player's own. Its amount is
    // what the popup and the balance are checked against.
    const std::int64_t mine = model<RedPacketModel>().getOpenRedPacket()->receiveList->back().money;
    game.expectText("pop_get_redvalue/txtMine", fillText("x$1", mine));
    // The first of this packet's eight shares is gone. Only the start of the text is compared,
    // which leaves the sums after it open.
    EXPECT_TRUE(game.textOf("pop_get_redvalue/txtSummary").starts_with("已领取1/8, 共"));
    game.awaitReplies();
    EXPECT_EQ(yuanbao(), before + mine);
    game.tap("pop_get_redvalue/btnClose");
    // Three rows less the taken one leave two, so there is no third row any more.
    EXPECT_FALSE(game.isShown("pop_daomeng_red/pnlRow#3")) << "the taken packet's row goes";

    // The rows move up after a take, so the first row is tapped both times to empty the list.
    game.tap("pop_daomeng_red/pnlRow#1/btnGet");
    game.tap("pop_get_redvalue/btnClose");
    game.tap("pop_daomeng_red/pnlRow#1/btnGet");
    game.tap("pop_get_redvalue/btnClose");
    EXPECT_FALSE(game.isShown("pop_daomeng_red/pnlRow"));
    EXPECT_TRUE(game.isShown("pop_daomeng_red/txtNull")) << "the emptied list stays open";
    sends(game, me, 1);
    game.waitFor("pop_daomeng_red/pnlRow#1");
    game.tap("pop_daomeng_red/btnClose");
    // Closing the list must clear this flag: it decides between the open list and the bubble, and
    // the next packet has to drop a bubble again.
    EXPECT_FALSE(model<RedPacketModel>().isOpenRedPackPop());
    sends(game, me, 1);
    game.waitFor("pop_guild_red_pao/pnlPao1");
}

// A busy alliance's packets, none taken, wait under the bubble as the newest few, and its list takes those: the client
// keeps no packet for the bubble beyond them, where it kept every one for as long as it ran.
TEST(GuildRedPacketJourney, AFloodOfPacketsKeepsUnderTheBubbleOnlyTheNewestFew) {
    Game game;
    const std::int64_t me = game.enter("veteran").roleId();
    constexpr int kPackets = 1000;
    std::vector<std::string> sent;
    // The configurations go round from 1 to 4: n = 0 gives 1, n = 3 gives 4 and n = 4 gives 1
    // again. The ids are kept as text, the form in which takeBubbled is asked for them below.
    for (int n = 0; n < kPackets; ++n) sent.push_back(std::to_string(sends(game, me, 1 + n % 4)));
    game.waitFor("pop_guild_red_pao/pnlPao1");
    // The bubble is up from an early packet on, so its amount is read only after the rest have had
    // time to come in.
    game.wait(1);
    const size_t kept = kMostBubblesWaiting;
    game.expectText("pop_guild_red_pao/pnlPao1/txtAmount", std::to_string(kept));
    game.tap("pop_guild_red_pao/pnlPao1");
    game.waitFor("pop_daomeng_red/pnlRow");
    // Asks for all 1000 ids, so a packet still held for the bubble would come back here. An empty
    // answer shows that the older ones were dropped and not merely left out of the bubble's
    // amount.
    const std::vector<RedPacket> left = model<RedPacketModel>().takeBubbled(sent);
    fmt::print("{} of {} packets still kept for the bubble after its list took {}\n", left.size(), kPackets, kept);
    EXPECT_TRUE(left.empty());
}

TEST(GuildRedPacketJourney, TheScreenTakesTheLastShareLooksAtAClosedPacketAndSendsTheRolesOwn) {
    Game game;
    game.enter("veteran");
    openScreen(game);
    // A made-up member's packet with one share left: the player's share closes it, and the best luck shows.
    game.tap("sys_guild_red/pnlGuildRow@征途告捷，同庆同乐/btnGet");
    game.expectText("pop_guild_open_red/txtText", "征途告捷，同庆同乐");
    game.tap("pop_guild_open_red/pnlTouch");
    // The player's share is the fifth of five, so the sum taken equals the whole: 300 of 300,
    // whatever the single shares were.
    game.expectText("pop_get_redvalue/txtSummary", "已领取5/5, 共300/300元宝");
    EXPECT_TRUE(game.isShown("pop_get_redvalue/pnlRow/imgBest"));
    EXPECT_FALSE(game.isShown("pop_guild_open_red"));
    game.tap("pop_get_redvalue/btnClose");
    game.waitFor("sys_guild_red/pnlGuildRow@征途告捷，同庆同乐/btnLook");
    // A packet with no share left is looked at straight from its row, without the popup to open
    // it. The player took nothing from it, hence the x0 below.
    game.tap("sys_guild_red/pnlGuildRow@捐献三次，聊表心意/btnLook");
    game.expectText("pop_get_redvalue/txtSummary", "已领取5/5, 共200/200元宝");
    game.expectText("pop_get_redvalue/txtMine", "x0");
    game.tap("pop_get_redvalue/btnClose");

    // Three donations complete a task, whose packet the player then sends and opens.
    game.tap("sys_guild_red/btnClose");
    for (int donation = 0; donation < 3; ++donation) {
        game.tap("sys_guild_info/btn_sys4");
        game.tap("pop_guild_donate/btnUse");
        game.waitFor("pop_tips_goods_list");
        // The goods popup of one donation has to go before the hub's button can be tapped for the
        // next.
        viewMgr().closePopView();
        game.awaitReplies();
    }
    game.tap("sys_guild_info/btn_sys9");
    // The third tab lists the tasks and the second the packets earned by them, so the done mark is
    // checked here before the packet is sent from the other tab.
    game.tap("sys_guild_red/imgBtn3");
    game.waitFor("sys_guild_red/pnlTaskRow@捐献三次，聊表心意/imgDone");
    EXPECT_TRUE(game.textOf("sys_guild_red/pnlTaskRow@捐献三次，聊表心意/txtTime").starts_with("上次获得时间："));
    EXPECT_FALSE(game.isShown("sys_guild_red/pnlTaskRow@征途告捷，同庆同乐/txtTime")) << "not a repeating task";
    game.tap("sys_guild_red/imgBtn2");
    game.tap("sys_guild_red/pnlMyRow@捐献三次，聊表心意/btnSend");
    game.expectText("pop_set_red/txtCount", "数量：5");
    game.expectText("pop_set_red/txtValue", "总值：200");
    // The second tap must not send again, which the count of one checks below. A sent packet leads
    // on to the popup to open it, so the sender can take the first of its five shares.
    game.tap("pop_set_red/btnSend", 2);
    game.tap("pop_guild_open_red/pnlTouch");
    game.waitFor("pop_get_redvalue");
    EXPECT_EQ(game.server().count(M_RedPacket::sendRedPacket), 1u);
    game.expectText("pop_get_redvalue/txtTitle", model<RoleModel>().getName() + "的红包");
    EXPECT_TRUE(game.textOf("pop_get_redvalue/txtSummary").starts_with("已领取1/5, 共"));
    // A bubble would come by a push, so its absence means something only after the traffic has
    // settled.
    game.awaitReplies();
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao1")) << "no bubble for the player's own packet";
    game.tap("pop_get_redvalue/btnClose");
    EXPECT_FALSE(game.isShown("sys_guild_red/pnlMyRow@捐献三次，聊表心意")) << "an opened packet leaves the tab";
}

TEST(GuildRedPacketJourney, ARefusedTakeKeepsThePacketAndAHostileListDrawsOnlyKnownRows) {
    Game game;
    game.enter("veteran");
    openScreen(game);
    game.server().run([] {
        // The failed requirement is what refuses the request; the return after it only gives the
        // handler a value of its type.
        standin::on(M_RedPacket::openRedPacket, [](standin::Player&, const std::string&) -> M_RedPacket::Receipts {
            standin::require(false, RedPacketError::noRemainMoney);
            return {};
        });
    });
    game.tap("sys_guild_red/pnlGuildRow@充值有礼，福泽同盟/btnGet");
    game.tap("pop_guild_open_red/pnlTouch");
    game.expectToast("红包已被领取完毕");
    EXPECT_TRUE(game.isShown("pop_guild_open_red")) << "a refused open leaves the packet open";
    EXPECT_FALSE(game.isShown("pop_get_redvalue"));
    game.tap("pop_guild_open_red/btnClose");

    game.server().run([] {
        standin::on(M_RedPacket::reqGuildRedPackets, [](standin::Player&) {
            M_RedPacket::PacketList reply;
            // The first packet names a configuration that has no row, and the second a known one
            // with a status outside the usual. Only the second is drawn, with a stamp and without
            // a button to take it. The markup in its name has to show as plain characters.
            reply.list.push_back({.packetId = "x1", .confId = 99, .nickname = "<img src='../a.png'/>", .status = 1});
            reply.list.push_back({.packetId = "0031", .confId = 2, .nickname = "<b>夜</b>", .status = 9});
            return reply;
        });
    });
    // Leaving the first tab and coming back makes the client ask for the list again, which brings
    // in the replaced reply.
    game.tap("sys_guild_red/imgBtn2");
    game.tap("sys_guild_red/imgBtn1");
    game.waitFor("sys_guild_red/pnlGuildRow/imgStamp");
    game.expectText("sys_guild_red/pnlGuildRow/txtName", "<b>夜</b>");
    EXPECT_FALSE(game.isShown("sys_guild_red/pnlGuildRow#2")) << "a packet of no row is left out";
    EXPECT_FALSE(game.isShown("sys_guild_red/pnlGuildRow/btnGet"));
}

// The role is expelled while its list is on the way: the push that says so comes before the reply.
TEST(GuildRedPacketJourney, AListThatComesAfterThePlayerLeftTheAllianceChangesNothing) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.waitFor("sys_guild_info");
    game.server().run([] {
        standin::on(M_RedPacket::reqGuildRedPackets, [](standin::Player& player) {
            // The role leaves within the handler, before the list is returned, and this is what
            // puts the push ahead of the reply.
            standin::changeRole(player, {.guildId = 0});
            M_RedPacket::PacketList reply;
            reply.list.push_back({.packetId = "1", .confId = 1, .nickname = "青木", .status = 1});
            return reply;
        });
    });
    ctrl<RedPacketCtrl>().reqGuildRedPackets();
    // The main screen comes back because of the push. The late list is waited for after that, so
    // the checks below see the model with both handled.
    game.waitFor("sys_main");
    game.awaitReplies();
    EXPECT_FALSE(model<RoleModel>().getGuildId().has_value());
    EXPECT_FALSE(model<RedPacketModel>().getGuildRedPackets().has_value());
}

// Two members of one alliance: the peer earns a packet by three donations and sends it; the player takes a share from
// the bubble's list and is paid it, and the peer, looking at its packet, finds the player among those who took.
TEST(GuildRedPacketPeers, APacketAnotherMemberSendsIsTakenFromTheBubbleAndSeenTakenByItsSender) {
    TwoClients game;
    const std::int64_t me = game.enter("veteran").roleId();
    game.startPeer("veteran2");
    const std::string sender = game.onPeer([] { return model<RoleModel>().getName(); });
    // True once no request of the peer awaits its reply. The donations, the list and the send each
    // build on the reply before, so the test waits for this between them.
    const auto peerIdle = [&] { return game.onPeer([] { return session().pendingCount() == 0; }); };
    game.onPeer([] { ctrl<GuildDonateCtrl>().guildContri(3); });
    ASSERT_TRUE(game.waitUntil(peerIdle));
    game.onPeer([] { ctrl<RedPacketCtrl>().reqMyRedPackets(); });
    ASSERT_TRUE(game.waitUntil(peerIdle));
    // The id is returned as a string of its own, since the list it is found in lives in the peer's
    // model. Status 3 marks a packet not yet sent; without one the empty string stops the test at
    // the assertion below.
    const std::string packetId = game.onPeer([] {
        const auto& mine = model<RedPacketModel>().getMyRedPackets();
        const auto unsent = std::ranges::find(*mine->list, 3, [](const M_RedPacket::Packet& p) { return *p.status; });
        return unsent == mine->list->end() ? std::string() : std::string(*unsent->packetId);
    });
    ASSERT_FALSE(packetId.empty()) << "the donations earned the peer a packet to send";
    game.onPeer([&] { ctrl<RedPacketCtrl>().sendRedPacket(packetId); });

    game.waitFor("pop_guild_red_pao/pnlPao1");
    game.tap("pop_guild_red_pao/pnlPao1");
    game.expectText("pop_daomeng_red/pnlRow#1/txtName", sender);
    const Amount before = yuanbao();
    game.tap("pop_daomeng_red/pnlRow#1/btnGet", 2);
    game.expectText("pop_get_redvalue/txtTitle", sender + "的红包");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_RedPacket::openRedPacket), 1u);
    const std::int64_t mine = model<RedPacketModel>().getOpenRedPacket()->receiveList->back().money;
    EXPECT_GT(mine, 0);
    EXPECT_TRUE(game.textOf("pop_get_redvalue/txtSummary").starts_with("已领取1/5, 共"));
    EXPECT_EQ(yuanbao(), before + mine);
    game.tap("pop_get_redvalue/btnClose");
    EXPECT_FALSE(game.isShown("pop_daomeng_red/pnlRow")) << "the taken packet leaves the list";

    EXPECT_FALSE(game.onPeer([&] { return game.isShown("pop_guild_red_pao/pnlPao1"); }))
        << "no bubble for the sender's own packet";
    game.onPeer([&] { ctrl<RedPacketCtrl>().checkPacket(packetId); });
    ASSERT_TRUE(game.waitUntil(peerIdle));
    const std::vector<M_RedPacket::Receipt> takers =
        game.onPeer([] { return *model<RedPacketModel>().getCheckPacket()->receiveList; });
    // The sender has not opened its own packet, so the player is the only taker. The peer must see
    // the same amount that the player was paid.
    ASSERT_EQ(takers.size(), 1u);
    EXPECT_EQ(takers.front().roleId, me);
    EXPECT_EQ(takers.front().money, mine);
}

// A role's own packet, earned by three donations, sent to the alliance from the client that `on` runs work in.
template <class OnClient>
void sendsOwnPacket(TwoClients& game, OnClient on) {
    // The wait runs through the same `on` as the work, so it watches the client that sends and not
    // always the player's.
    const auto idle = [&] { return on([] { return session().pendingCount() == 0; }); };
    on([] { ctrl<GuildDonateCtrl>().guildContri(3); });
    ASSERT_TRUE(game.waitUntil(idle));
    on([] { ctrl<RedPacketCtrl>().reqMyRedPackets(); });
    ASSERT_TRUE(game.waitUntil(idle));
    const std::string packetId = on([] {
        const auto& mine = *model<RedPacketModel>().getMyRedPackets()->list;
        const auto unsent = std::ranges::find(mine, 3, [](const M_RedPacket::Packet& p) { return *p.status; });
        return unsent == mine.end() ? std::string() : std::string(*unsent->packetId);
    });
    // A fatal assertion leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_FALSE(packetId.empty()) << "the donations earned a packet to send";
    on([&] { ctrl<RedPacketCtrl>().sendRedPacket(packetId); });
    ASSERT_TRUE(game.waitUntil(idle));
}

// Two members of one sex who never set a name bear the one default name; each still has a bubble for the other's
// packet, and none for its own.
TEST(GuildRedPacketPeers, TwoNamelessMembersOfOneSexEachHaveABubbleForTheOthersPacket) {
    TwoClients game;
    standin::Player& player = game.enter("veteran");
    game.namelessMember("veteran", player);
    game.namelessMember("veteran2", player);
    ASSERT_NO_FATAL_FAILURE(game.startPeer("veteran2"));
    game.awaitReplies();
    const std::string name = model<RoleModel>().getName();
    // The whole case rests on equal names: a client that told its own packets by the sender's name
    // would drop the other's bubble too. With different names the test would pass without showing
    // that.
    ASSERT_EQ(game.onPeer([] { return model<RoleModel>().getName(); }), name) << "one sex, one default name";
    const auto peerHasBubble = [&] { return game.onPeer([&] { return game.isShown("pop_guild_red_pao/pnlPao1"); }); };

    // Runs the work in place, in the shape of onPeer, so that one helper serves both clients.
    const auto onPlayer = [](auto work) { return work(); };
    const auto onPeer = [&](auto work) { return game.onPeer(work); };
    ASSERT_NO_FATAL_FAILURE(sendsOwnPacket(game, onPeer));
    game.waitFor("pop_guild_red_pao/pnlPao1");
    EXPECT_FALSE(peerHasBubble()) << "no bubble for the peer's own packet";
    game.tap("pop_guild_red_pao/pnlPao1");
    game.expectText("pop_daomeng_red/pnlRow#1/txtName", name);
    // The list has to be closed before the player sends: an open list takes packets in without a
    // bubble, and the last check would then hold for the wrong reason.
    game.tap("pop_daomeng_red/btnClose");

    ASSERT_NO_FATAL_FAILURE(sendsOwnPacket(game, onPlayer));
    EXPECT_TRUE(game.waitUntil(peerHasBubble)) << "the peer has a bubble for the player's packet";
    // Leaves time for a bubble that should not come, as its absence right after the send would
    // prove nothing.
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao1")) << "no bubble for the player's own packet";
}

}  // namespace
}  // namespace cloudstep
