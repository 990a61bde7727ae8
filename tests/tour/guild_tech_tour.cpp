/*
 * Visits the alliance's emblem and effect windows, then shows the upgrade window after the server
 * has announced a new level.
 */
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_tech/guild_tech_windows.h"
#include "pb/guild.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_tech) {
    standin::Player& self = tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/img_extn1");
    tour.tap("sys_guild_info/btn_extn3");
    tour.stop(sys_guild_dingwen);
    tour.tap("sys_guild_dingwen/pnlRow@商价鼎纹/btnUp");
    tour.stop(pop_dingwen_up);
    tour.leave(pop_dingwen_up);
    tour.leave(sys_guild_dingwen);
    tour.tap("sys_guild_info/pnl_info");
    tour.tap("sys_guild_manage/btnEffect");
    tour.stop(pop_guild_effect_des);
    tour.leave(pop_guild_effect_des);
    tour.leave(sys_guild_manage);
    // The alliance has just risen to level 2.
    tour.serve([&] { self.push(M_Guild::onSynGuildData, {.level = 2}); });
    // The push changes the client's model only once the message has been handled, so the tour
    // waits for level 2 before it opens the upgrade window.
    tour.waitUntil([] { return model<GuildModel>().getGuildLevel() == 2; });
    tour.visit(pop_guild_upgrade);
}

}  // namespace cloudstep
