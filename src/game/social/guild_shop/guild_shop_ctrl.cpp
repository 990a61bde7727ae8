/*
 * Fills the shop model from the server and empties it when the player leaves the alliance. The id
 * captured with the request is compared again on the reply, since it may change in between.
 */
#include "game/social/guild_shop/guild_shop_ctrl.h"

#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

void GuildShopCtrl::init() {
    model<GuildModel>().EVENT_EXIT_VIEW.subscribe(guard([this] { getModel().clear(); }));
}

void GuildShopCtrl::reqShopGoods() {
    const std::optional<std::int64_t> asked = model<RoleModel>().getGuildId();
    if (!asked) return;
    request(M_Guild::reqShopGoods, [this, asked](const M_Guild::ShopGoods& reply) {
        if (model<RoleModel>().getGuildId() == asked) getModel().setShopGoods(*reply.list);
    });
}

}  // namespace cloudstep
