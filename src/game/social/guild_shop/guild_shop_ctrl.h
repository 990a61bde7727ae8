// The alliance shop's list from the server. A list for an alliance the player has left meanwhile is dropped.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/social/guild_shop/guild_shop_model.h"

namespace cloudstep {

class GuildShopCtrl : public Ctrl<GuildShopModel> {
public:
    void init();
    void reqShopGoods();
};

}  // namespace cloudstep
