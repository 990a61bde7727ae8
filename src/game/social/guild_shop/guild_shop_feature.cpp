#include "game/base/enter_game.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_shop/guild_shop_ctrl.h"
#include "game/social/guild_shop/guild_shop_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

int shopButtonDot() {
    return redDots().idOf(sys_guild_info, "btn_sys3");
}

// The hub's shop button is new in each run for a member of an alliance, until the shop is first opened.
void guildShopExtRd() {
    if (!RedDotModel::openVisible("btnLianMeng", "sys_guild_main") || !model<RoleModel>().getGuildId()) return;
    redDots().setRedDot(shopButtonDot(), true);
    redDots().sendUpEvent();
}

void cleanGuildShopExtRd() {
    redDots().setRedDot(shopButtonDot(), false);
    redDots().sendUpEvent();
}

}  // namespace

void installGuildShop() {
    registerCtrl<GuildShopCtrl>("guildShop");
    redDotRules().startUp.add({.name = "guildShopExtRd", .rank = 210}, [] { guildShopExtRd(); });
    redDotRules().onSwitch(sys_guild_shop, [] { cleanGuildShopExtRd(); });
}

}  // namespace cloudstep
