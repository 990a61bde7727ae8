/*
 * Walks from the line-up to the stars floor, its reward, and two rushes, each pictured once its
 * outcome shows.
 */
#include "game/base/windows/stars_windows.h"
#include "game/roster/stars/stars_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(stars) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/btnR7");
    tour.tap("sys_meridian_main/btnRetreat");
    tour.stop(sys_stars_floor);
    tour.tap("sys_stars_floor/pnlGoods");
    tour.stop(pop_stars_reward);
    tour.leave(pop_stars_reward);
    tour.tap("sys_stars_floor/btnStart");
    // Looked at 0.3 s after it shows, since a stop without seconds would first wait a full one.
    tour.stop(pop_rush_success, {}, 0.3);
    tour.stop(sys_stars_floor, "first", 3);
    tour.tap("sys_stars_floor/btnMid");
    tour.stop(sys_stars_floor, "rushed", 4);
}

}  // namespace cloudstep
