/*
 * Shows the expulsion popup with members taken from the guild model, then the guild rankings by
 * level and by power.
 */
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_expel) {
    tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/img_extn1");
    tour.tap("sys_guild_info/btn_extn4");
    tour.waitFor("sys_guild_part_member/pnlRow");
    std::vector<GuildMember> members = model<GuildModel>().getGMembers();
    // Works on the tour's own copy, so the model keeps its leaders; the popup gets only ordinary
    // members. The wait above ensures that member rows are shown before the list is read.
    std::erase_if(members, [](const GuildMember& m) { return m.chief || m.viceChief; });
    tour.visit(pop_guild_exple, {.title = "逐出道盟", .mbrs = members});
    tour.leave(sys_guild_part_member);
    tour.tap("sys_guild_info/btn_extn5");
    tour.waitFor("pop_guild_ranking/pnlList/pnlRow@太虚观");
    tour.stop(pop_guild_ranking, "level");
    tour.tap("pop_guild_ranking/btnTab2");
    tour.waitFor("pop_guild_ranking/pnlList/pnlRow@太虚观");
    tour.stop(pop_guild_ranking, "power");
}

}  // namespace cloudstep
