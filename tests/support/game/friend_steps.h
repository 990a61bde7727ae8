// What two clients do to become friends before a test plays what friends share.
#pragma once

#include "game/base/ids.h"
#include "support/game/two_clients.h"

namespace cloudstep {

// The peer asks the played client for friendship and the played client agrees; both hear it before this returns. The
// peer's role id.
RoleId befriendPeer(TwoClients& game);

}  // namespace cloudstep
