#include <gtest/gtest.h>

#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/stores/role/role_model.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

TEST(FarmlandPeers, AFriendsInvitationBubblesUpAndLeadsToTheirFarmland) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const RoleId me = model<RoleModel>().getRoleId();
    const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    game.onPeer([me] { ctrl<FriendCtrl>().applicationFriend(me); });
    game.wait(1);
    ctrl<FriendCtrl>().agreeApplicationFriend(peer);
    game.wait(1);

    // The friend asks for help with their farms: a bubble, whose row leads to their homeland's farmland.
    game.onPeer([me] { ctrl<FarmLandCtr>().inviteHelpFarm(me, FarmLandConst::HELP_TYPE::Other); });
    game.tap("*/pnlPao12");
    EXPECT_TRUE(game.shows("pop_receive_invitation", "灵田邀请"));
    EXPECT_TRUE(game.shows("pop_receive_invitation", "云中客邀请上仙前往灵田帮忙打理"));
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

}  // namespace
}  // namespace cloudstep
