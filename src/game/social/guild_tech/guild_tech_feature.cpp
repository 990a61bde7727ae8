/*
 * Keeps the hub's technology button lit in step with the alliance's data: a watcher subscribes
 * guildTechRd to two GuildModel events, and each of them works the light out afresh through
 * anyUpgradeReady.
 */
#include "game/base/enter_game.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_tech/guild_tech_rules.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

// The hub's technology button is lit while an officer could raise a technology.
void guildTechRd() {
    redDots().setRedDot(redDots().idOf(sys_guild_info, "btn_extn3"),
                        anyUpgradeReady(model<GuildModel>(), model<RoleModel>().getRoleId()));
    redDots().sendUpEvent();
}

}  // namespace

void installGuildTech() {
    redDotRules().watch([] {
        GuildModel& guild = model<GuildModel>();
        guild.EVENT_DINGWEN.subscribe([] { guildTechRd(); });
        guild.EVENT_UPDATE_GUILD.subscribe([] { guildTechRd(); });
        // Asked for after the subscriptions, so that guildTechRd is already listening when the
        // reply comes.
        ctrl<GuildCtrl>().getTechnologrData();
    });
}

}  // namespace cloudstep
