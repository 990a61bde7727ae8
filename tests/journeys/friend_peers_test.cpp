#include <gtest/gtest.h>

#include "game/social/chat/chat_model.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

TEST(FriendPeers, TwoClientsSeeEachOthersRequestsAsTheyHappen) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    ASSERT_NE(peer, model<RoleModel>().getRoleId()) << "each client has its own application";

    // The peer applies; the player sees it arrive on the open friend screen.
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnHaoYou");
    game.tap("sys_friend/imgBtn2");
    game.onPeer([peer = model<RoleModel>().getRoleId()] { ctrl<FriendCtrl>().applicationFriend(peer); });
    game.expectText("sys_friend/pnlApply", "风吟子");
    EXPECT_EQ(model<FriendModel>().getApplyLst().size(), 3u);

    // The player agrees; the peer hears of it by push.
    game.tap("sys_friend/pnlTiao2@风吟子/btnTongYi");
    ASSERT_TRUE(
        game.waitUntil([&] { return game.onPeer([] { return model<FriendModel>().getFriendLst().size() == 7; }); }));
    EXPECT_TRUE(model<FriendModel>().isFriend(peer));

    // The peer deletes the friendship; it leaves the player's list as it happens.
    game.tap("sys_friend/imgBtn1");
    game.expectText("sys_friend/txtUseRatioDes", "7/50");
    game.onPeer([me = model<RoleModel>().getRoleId()] { ctrl<FriendCtrl>().delFriend(me); });
    game.expectText("sys_friend/txtUseRatioDes", "6/50");
    EXPECT_FALSE(model<FriendModel>().isFriend(peer));
}

// A friend who closes his client shows as offline since that moment, and online again once he is back, where every
// player showed online for ever.
TEST(FriendPeers, AFriendWhoClosesHisClientShowsOfflineSinceHeLeft) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    game.onPeer([me = model<RoleModel>().getRoleId()] { ctrl<FriendCtrl>().applicationFriend(me); });
    ASSERT_TRUE(game.waitUntil([&] {
        return std::ranges::any_of(model<FriendModel>().getApplyLst(),
                                   [&](const auto& one) { return one.roleId == peer; });
    }));
    ctrl<FriendCtrl>().agreeApplicationFriend(peer);
    game.awaitReplies();
    ASSERT_TRUE(model<FriendModel>().isFriend(peer));
    const auto status = [&] {
        // The drawer of more buttons stays open from the last time.
        if (!game.isShown("sys_main/btnHaoYou")) game.tap("sys_main/btnGengDuo");
        game.tap("sys_main/btnHaoYou");
        game.waitFor("sys_friend/pnlFriend");
        // The newest friend is last: the list is swiped to them.
        game.drag("sys_friend/pnlFriend", {0, 600});
        const std::string shown = game.textOf("sys_friend/pnlTiao1@风吟子/txtZhuangTai");
        game.tap("win_botton/btnShouYe");
        game.waitForGone("sys_friend");
        return shown;
    };
    EXPECT_EQ(status(), "在线");

    game.stopPeer();
    game.wait(1);
    game.clock().advance(10 * 60);
    EXPECT_EQ(status(), "离线10分钟");

    game.startPeer("veteran2");
    EXPECT_EQ(status(), "在线");
}

// The road a player takes to befriend someone met in chat: the head of their world line, their card, the search by
// their name and the application, which reaches the other client. The card and the search show the same player.
TEST(FriendPeers, APlayerMetInTheWorldChatIsFoundByTheCardAndAsked) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    const std::string peerName = game.onPeer([] { return model<RoleModel>().getName(); });
    ASSERT_NE(peerName, model<RoleModel>().getName()) << "two players of one server have names of their own";
    game.onPeer([] { model<ChatModel>().sendChatMsg(ChatConst::Channel::WORLD, "有谁同去天梯"); });

    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/unitChat/pnlItem_2@有谁同去天梯/head");
    game.expectText("pop_chat_player/txtName", peerName);
    const std::string rank = game.textOf("pop_chat_player/txtRank");
    EXPECT_NE(rank, "0") << "the card tells the peer's place";
    game.tap("pop_chat_player/btnFriend");
    game.expectText("pop_friend_msg_add/txtName", peerName);
    game.expectText("pop_friend_msg_add/txtPaiHangV", rank);
    game.tap("pop_friend_msg_add/btnAdd", 2);
    game.expectToast("申请发送成功");
    game.waitForGone("pop_friend_msg_add");
    ASSERT_TRUE(game.waitUntil([&] {
        return game.onPeer([me = model<RoleModel>().getRoleId()] {
            const auto& applicants = model<FriendModel>().getApplyLst();
            return std::ranges::any_of(applicants, [me](const auto& one) { return one.roleId == me; });
        });
    }));
    EXPECT_FALSE(model<FriendModel>().isFriend(peer)) << "not before the peer agrees";
}

// A sender who never set a name bears a default name, which finds no one: 加好友 on his card says the player is not
// there and opens no application, and 私聊, which names him by his role, reaches him.
TEST(FriendPeers, ANamelessSendersCardFindsNoOneByHisNameAndTalksToHimByHisRole) {
    TwoClients game;
    standin::Player& player = game.enter("veteran");
    game.namelessMember("veteran2", player);
    ASSERT_NO_FATAL_FAILURE(game.startPeer("veteran2"));
    game.onPeer([] { model<ChatModel>().sendChatMsg(ChatConst::Channel::WORLD, "有谁同去天梯"); });

    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/unitChat/pnlItem_2@有谁同去天梯/head");
    game.expectText("pop_chat_player/txtName", "神秘仙君");
    game.tap("pop_chat_player/btnFriend");
    game.expectToast("上仙,该玩家不存在");
    game.awaitReplies();
    EXPECT_FALSE(game.isShown("pop_friend_msg_add"));

    game.tap("pop_chat_player/btnPrivateChat");
    game.waitFor("pop_chat/pnlPeer");
    game.type("pop_chat/editPrivate", "道友请了");
    game.tap("pop_chat/btnPrivateSend");
    EXPECT_TRUE(game.waitUntil([&] {
        return game.onPeer([] {
            const auto& lines = model<ChatModel>().getMsgByChannel(ChatConst::Channel::P2P);
            return std::ranges::any_of(lines, [](const ChatMsg& line) { return *line.content == "道友请了"; });
        });
    })) << "the private line reaches the nameless sender";
}

// A friend without an alliance is asked in from their card on the friend list; they are told by a bubble whose row
// names the alliance, and joining from it puts them in the player's alliance. Refused, it may be sent again a minute
// later.
TEST(FriendPeers, AFriendWithoutAnAllianceIsInvitedFromTheirCardAndJoinsFromTheBubble) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const std::string peerName = game.onPeer([] { return model<RoleModel>().getName(); });
    const std::string alliance = model<GuildModel>().getGuildName().value_or("");
    ASSERT_FALSE(alliance.empty());
    game.onPeer([] { ctrl<GuildCtrl>().leaveGuild(); });
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return !model<RoleModel>().getGuildId(); }); }));
    game.onPeer([me = model<RoleModel>().getRoleId()] { ctrl<FriendCtrl>().applicationFriend(me); });

    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnHaoYou");
    game.tap("sys_friend/imgBtn2");
    game.tap("sys_friend/pnlTiao2@" + peerName + "/btnTongYi");
    game.tap("sys_friend/imgBtn1");
    // The newest friend is last: the list is swiped to them.
    game.drag("sys_friend/pnlFriend", {0, 600});
    game.tap("sys_friend/pnlTiao1@" + peerName + "/imgIcon");
    game.expectText("pop_friend_msg/txtLianMengV", "暂无");
    game.tap("pop_friend_msg/btnYaoQing", 2);
    game.expectToast("你已成功邀请");
    EXPECT_EQ(game.server().count(M_Guild::inviteInGuild), 1u) << "a double tap invites once";

    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([&] { return game.isShown("pop_guild_red_pao/pnlPao2"); }); }))
        << "the friend's bubble";
    // Another while the first waits is refused, and the friend keeps one invitation.
    game.tap("pop_friend_msg/btnYaoQing");
    game.expectToast("您已邀请过该玩家");
    EXPECT_EQ(game.server().count(M_Guild::inviteInGuild), 2u);
    game.wait(1);
    EXPECT_FALSE(game.onPeer([&] { return game.isShown("pop_guild_red_pao/pnlPao2/txtAmount"); })) << "one invitation";
    // The friend refuses it, which only his client knows of; a while later the alliance may ask him again.
    game.onPeer([&] { game.tap("pop_guild_red_pao/pnlPao2"); });
    game.onPeer([&] { game.tap("pop_receive_invitation/pnlTiaoZiwei#1/btnNo"); });
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([&] { return !game.isShown("pop_receive_invitation"); }); }));
    EXPECT_FALSE(game.onPeer([&] { return game.isShown("pop_guild_red_pao/pnlPao2"); })) << "nothing waits";
    game.clock().advance(60);
    ASSERT_TRUE(game.waitUntil([&] { return game.toasts().empty(); }));
    game.tap("pop_friend_msg/btnYaoQing");
    game.expectToast("你已成功邀请");
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([&] { return game.isShown("pop_guild_red_pao/pnlPao2"); }); }))
        << "the friend's bubble again";
    game.onPeer([&] { game.tap("pop_guild_red_pao/pnlPao2"); });
    const std::string row = game.onPeer([&] { return game.textOf("pop_receive_invitation/pnlTiaoZiwei#1"); });
    EXPECT_NE(row.find(alliance), std::string::npos) << row;
    EXPECT_NE(row.find(model<RoleModel>().getName()), std::string::npos) << row;
    game.onPeer([&] { game.tap("pop_receive_invitation/pnlTiaoZiwei#1/btnYes"); });
    ASSERT_TRUE(
        game.waitUntil([&] { return game.onPeer([] { return model<RoleModel>().getGuildId().has_value(); }); }));
    EXPECT_EQ(game.onPeer([] { return model<RoleModel>().getGuildId(); }), model<RoleModel>().getGuildId());
}

}  // namespace
}  // namespace cloudstep
