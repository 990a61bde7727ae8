/*
 * Opens the first row of the elites window, then changes page and opens the second row there.
 */
#include "game/roster/elites/elites_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(elites) {
    tour.enter("veteran");
    tour.tap("sys_main/btnHaoJie");
    tour.stop(sys_permeating_elite);
    tour.tap("sys_permeating_elite/pnlRow#1/txtTitle");
    tour.stop(sys_permeating_elite, "open", 1.5);
    tour.tap("sys_permeating_elite/imgBtn2");
    tour.tap("sys_permeating_elite/pnlRow#2/txtTitle");
    tour.stop(sys_permeating_elite, "second", 1.5);
}

}  // namespace cloudstep
