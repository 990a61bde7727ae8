/*
 * Makes one donation, then goes through the alliance's task window: a reward box to claim, one not
 * yet reached, the task details and another hall's tasks. The goods list of the donation is closed
 * first, because the next button lies on the alliance screen behind it.
 */
#include "game/social/guild_task/guild_task_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_task) {
    tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/btn_sys4");
    tour.tap("pop_guild_donate/btnUse");
    tour.waitFor("pop_tips_goods_list");
    tour.leave("pop_tips_goods_list");
    tour.tap("sys_guild_info/btn_sys6");
    tour.stop(sys_guild_task, "own");
    tour.tap("sys_guild_task/btnBox1");
    tour.stop(pop_guild_task_reward, "claim");
    tour.leave(pop_guild_task_reward);
    tour.tap("sys_guild_task/btnBox3");
    tour.stop(pop_guild_task_reward, "unreached");
    tour.leave(pop_guild_task_reward);
    tour.tap("sys_guild_task/btnDetail");
    tour.stop(pop_guild_task_detail);
    tour.leave(pop_guild_task_detail);
    tour.tap("sys_guild_task/btnHall3");
    tour.stop(sys_guild_task, "other");
}

}  // namespace cloudstep
