#include "game/challenges/experience/experience_windows.h"
#include "tour/tour.h"

namespace cloudstep {

// No screen leads to the trial hall; the tour opens it as a window of the table.
TOUR(experience) {
    tour.enter("veteran");
    tour.visit(sys_experience);
    viewMgr().showUI(sys_experience);
    tour.tap("sys_experience/pnlItem#1/pnlTouch");
    tour.stop(sys_experience_qualify, {}, 1);
    tour.drag("sys_experience_qualify/svPath", {0, -1200}, 0.5);
    tour.stop(sys_experience_qualify, "climbed", 1);
}

}  // namespace cloudstep
