/*
 * Opens sys_limit_nwjs from the main screen, previews its third box and closes the preview before
 * leaving the window.
 */
#include "game/activities/nwjs/nwjs_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(nwjs) {
    tour.enter("veteran");
    tour.tap("sys_main/btnNvWa");
    tour.stop(sys_limit_nwjs);
    tour.tap("sys_limit_nwjs/box3");
    tour.stop(pop_limit_nwjs_preview);
    tour.tap("pop_limit_nwjs_preview/btnClose");
    tour.leave(sys_limit_nwjs);
}

}  // namespace cloudstep
