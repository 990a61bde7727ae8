#include <gtest/gtest.h>

#include <algorithm>

#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/stores/role/role_model.h"
#include "support/game/friend_steps.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

TEST(FarmlandPeers, AFriendsInvitationBubblesUpAndLeadsToTheirFarmland) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const RoleId me = model<RoleModel>().getRoleId();
    const RoleId peer = befriendPeer(game);

    // The friend asks for help with their farms: a bubble, whose row leads to their homeland's farmland.
    game.onPeer([me] { ctrl<FarmLandCtr>().inviteHelpFarm(me, FarmLandConst::HELP_TYPE::Other); });
    game.tap("*/pnlPao11");
    EXPECT_TRUE(game.shows("pop_receive_invitation", "灵田邀请"));
    EXPECT_TRUE(game.shows("pop_receive_invitation", "上仙，您的好友风吟子请您帮助打理灵田，是否前往？"));
    game.tap("pop_receive_invitation/btnYes");
    game.waitFor("sys_xuanjing_farmland", 20);
    EXPECT_TRUE(model<XuanJingModel>().getXjFriendTag());
    EXPECT_EQ(*model<XuanJingModel>().getFriendData()->roleId, peer);
    EXPECT_TRUE(game.isShown("sys_xuanjing_farmland/pnlFriendHead"));

    // A help there reaches the friend's own fields as it happens.
    game.waitFor("sys_xuanjing_farmland/btnCircle3");
    game.tap("sys_xuanjing_farmland/btnCircle3");
    game.expectToast("植物成熟缩短时间30分,增加情谊值10");
    ASSERT_TRUE(game.waitUntil([&] {
        return game.onPeer([] {
            const std::optional<Plot> farm = model<FarmLandModel>().getIndexFarm(3);
            return farm && farm->nextEventTime.has() && *farm->nextEventTime > model<RoleModel>().getServerTime();
        });
    }));
}

// The friends who may be asked to help follow the friends list, whichever side ends the friendship.
TEST(FarmlandPeers, AFriendshipEndedOnEitherSideLeavesTheFarmlandsFriendsAsItHappens) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const RoleId me = model<RoleModel>().getRoleId();
    befriendPeer(game);

    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnLingTian");
    game.waitFor("sys_xuanjing_farmland/btnCircle3");
    game.wait(1.5);
    game.tap("sys_xuanjing_farmland/btnCircle3");
    game.waitFor("pop_farmland_invite/pnlCell@太虚子");
    // The new friend comes last of those online.
    game.drag("pop_farmland_invite/pnlCell@南宫听雪", {0, 600});
    game.wait(1);
    game.waitFor("pop_farmland_invite/pnlCell@风吟子/btnInvite");

    // The friend ends it: their row leaves the open list.
    game.onPeer([me] { ctrl<FriendCtrl>().delFriend(me); });
    game.waitForGone("pop_farmland_invite/pnlCell@风吟子");
    game.drag("pop_farmland_invite/pnlCell@醉里挑灯", {0, -600});
    game.wait(1);
    game.waitFor("pop_farmland_invite/pnlCell@太虚子");

    // The player ends one from the friend screen; the farmland knows before its list is opened again.
    game.tap("pop_farmland_invite/btnClose");
    game.waitForGone("pop_farmland_invite");
    game.tap("sys_xuanjing_farmland/btnClose");
    game.tap("win_botton/btnShouYe");
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnHaoYou");
    game.tap("sys_friend/pnlTiao1@太虚子/imgIcon");
    game.tap("pop_friend_msg/btnShanChu");
    game.tap("pop_two_btn/btnRight", 2);
    game.expectToast("删除好友操作成功");
    game.awaitReplies();
    const auto listed = [](std::string_view name) {
        return std::ranges::any_of(model<FarmLandModel>().getFriendList(false),
                                   [name](const FarmFriendEntry& row) { return *row.entry.nickname == name; });
    };
    EXPECT_FALSE(listed("太虚子"));
    EXPECT_TRUE(listed("南宫听雪"));
}

}  // namespace
}  // namespace cloudstep
