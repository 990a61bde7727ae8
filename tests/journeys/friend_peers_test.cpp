#include <gtest/gtest.h>

#include "game/social/friend/friend_ctrl.h"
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
    game.expectText("sys_friend/pnlApply", "云中客");
    EXPECT_EQ(model<FriendModel>().getApplyLst().size(), 3u);

    // The player agrees; the peer hears of it by push.
    game.tap("sys_friend/pnlTiao2@云中客/btnTongYi");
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

}  // namespace
}  // namespace cloudstep
