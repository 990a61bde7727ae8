/*
 * Pictures sys_xianming before and after btnTiShen, and between them the success window three
 * seconds after it is shown.
 */
#include "game/roster/xianming/xianming_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(xianming) {
    tour.enter("veteran");
    tour.tap("*/btnWeiMing");
    tour.stop(sys_xianming);
    tour.tap("sys_xianming/btnTiShen");
    tour.stop(pop_xianming_success, {}, 3);
    tour.leave(pop_xianming_success);
    tour.stop(sys_xianming, "later");
}

}  // namespace cloudstep
