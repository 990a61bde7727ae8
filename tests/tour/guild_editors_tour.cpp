/*
 * Opens the guild's editors: name and icon, which share one popup, by taps, and the notice,
 * condition and mail windows directly. Nothing is submitted.
 */
#include "game/social/guild/guild_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_editors) {
    tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/pnl_info");
    tour.tap("sys_guild_manage/btnRename");
    tour.stop(pop_guild_change, "name");
    tour.leave(pop_guild_change);
    tour.tap("sys_guild_manage/btnIcon");
    tour.stop(pop_guild_change, "icon");
    tour.leave(pop_guild_change);
    // The texts are handed in here, since no editor button was tapped to supply them.
    tour.visit(pop_guild_change_info,
               {.title = "道盟公告", .desc = "每晚八点镇魔，准时上线！", .placeholder = "请输入道盟公告", .typed = 1});
    tour.visit(pop_guild_condition);
    tour.visit(pop_guild_email);
}

}  // namespace cloudstep
