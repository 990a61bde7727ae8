#include "game/base/enter_game.h"
#include "game/social/guild_shop/guild_shop_ctrl.h"

namespace cloudstep {

void installGuildShop() {
    registerCtrl<GuildShopCtrl>("guildShop");
}

}  // namespace cloudstep
