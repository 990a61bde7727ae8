/*
 * Opens the event's task, box and full reward windows in turn from its main window, closing each
 * by its own button before the next tap, since all three are reached from there.
 */
#include "game/activities/liurenshenke/liurenshenke_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(liurenshenke) {
    tour.enter("veteran");
    tour.tap("sys_main/btnLiurenshenke");
    tour.stop(sys_liurenshenke);
    tour.tap("sys_liurenshenke/btnTaskReward");
    tour.stop(pop_liurenshenke_task);
    tour.tap("pop_liurenshenke_task/btnClose");
    tour.tap("sys_liurenshenke/box2");
    tour.stop(pop_liurenshenke_reward);
    tour.tap("pop_liurenshenke_reward/btnClose");
    tour.tap("sys_liurenshenke/btnNowReward");
    tour.stop(pop_liurenshenke_all_rewards);
    tour.tap("pop_liurenshenke_all_rewards/btnSure");
    tour.leave(sys_liurenshenke);
}

}  // namespace cloudstep
