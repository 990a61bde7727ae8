/*
 * Opens the salary window from the alliance screen, collects the pay and stops at the window that
 * shows it.
 */
#include "game/social/guild_salary/guild_salary_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_salary) {
    tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/btn_sys5");
    tour.stop(sys_guild_fenglu);
    tour.tap("sys_guild_fenglu/btnGetFeng");
    tour.stop(pop_guild_fenglu_receive);
    tour.leave(pop_guild_fenglu_receive);
}

}  // namespace cloudstep
