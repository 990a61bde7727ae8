/*
 * Opens sys_ranking once and stops at five of its lists in turn; the stars and the alliances are
 * each reached from the list shown before them.
 */
#include "game/social/ranking/ranking_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(rankings) {
    tour.enter("veteran");
    tour.tap("sys_main/btnFengShen");
    tour.stop(sys_ranking, "power");
    tour.tap("sys_ranking/btnItem3");
    tour.stop(sys_ranking, "disciples");
    tour.tap("sys_ranking/btnBangTo3");
    tour.stop(sys_ranking, "stars");
    tour.tap("sys_ranking/btnItem2");
    tour.stop(sys_ranking, "tower");
    tour.tap("sys_ranking/btnBangTo4");
    tour.stop(sys_ranking, "alliances");
    tour.leave(sys_ranking);
}

}  // namespace cloudstep
