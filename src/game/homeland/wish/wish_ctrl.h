// The wishing pool's traffic with the server: wishes, the blessing record, the lucky bag, the pool's level-up, the
// blessing of a friend's pool, and the pool's push.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/homeland/wish/wish_model.h"

namespace cloudstep {

class WishCtrl : public Ctrl<WishModel> {
public:
    void init();

    void reqBlessRecord();
    void wishing(GoodsId discipleId);
    void reqGetFudai();
    void wishingPoolLevelUp();
    void blessFriend(int blessId, RoleId friendId);
};

}  // namespace cloudstep
