#include "game/homeland/wish/wish_config.h"
#include "game/homeland/xuanjing/homeland_peers.h"

namespace cloudstep {

void installWish() {
    // The homeland's visitor record tells which words a friend blessed with.
    homelandPeers().wish.getBlessDes = [](int blessId) {
        const BlessConfRow* row = config<BlessConfRow>().find(blessId);
        return row ? row->name : std::string();
    };
}

}  // namespace cloudstep
