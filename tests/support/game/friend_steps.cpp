/*
 * Makes the two clients friends through each one's own FriendCtrl, without opening a window.
 */
#include "support/game/friend_steps.h"

#include "game/social/friend/friend_ctrl.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

RoleId befriendPeer(TwoClients& game) {
    const RoleId own = model<RoleModel>().getRoleId();
    const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    game.onPeer([own] { ctrl<FriendCtrl>().applicationFriend(own); });
    // The peer's application must be answered before the played client agrees to it, so frames run
    // until the peer has nothing pending.
    EXPECT_TRUE(game.waitUntil([&] { return game.onPeer([] { return session().pendingCount() == 0; }); }));
    ctrl<FriendCtrl>().agreeApplicationFriend(peer);
    game.awaitReplies();
    // The friendship's pushes follow the replies.
    game.wait(1);
    return peer;
}

}  // namespace cloudstep
