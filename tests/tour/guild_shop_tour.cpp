/*
 * Goes through the three tabs of the alliance shop and waits in each for a named good in that
 * tab's own list, so that no stop is made before its rows are there.
 */
#include "game/social/guild_shop/guild_shop_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_shop) {
    tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/btn_sys3");
    tour.waitFor("sys_guild_shop/pnlList1/pnlRow@青锋剑");
    tour.stop(sys_guild_shop, "alliance");
    tour.tap("sys_guild_shop/btnTypeItem2");
    tour.waitFor("sys_guild_shop/pnlList2/pnlRow@仙名令");
    tour.stop(sys_guild_shop, "god name");
    tour.tap("sys_guild_shop/btnTypeItem3");
    tour.waitFor("sys_guild_shop/pnlList3/pnlRow@唤灵符");
    tour.stop(sys_guild_shop, "weekly");
}

}  // namespace cloudstep
