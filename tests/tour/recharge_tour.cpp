#include "game/activities/recharge/recharge_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "standin/features/recharge.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(recharge) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] { standin::deliverCharge(player, 8); });
    tour.tap("sys_main/btnChongZhi");
    tour.tap("sys_recharge/pnlRow#2/pnlCell2");
    tour.stop(sys_recharge, "products", 2);
    tour.tap("sys_recharge/btnTop2");
    tour.stop(sys_recharge, "vip");
    tour.tap("sys_recharge/btn1");
    tour.stop(pop_onekeyupgrade_details);
    tour.leave(pop_onekeyupgrade_details);
}

}  // namespace cloudstep
