#include "tour/tour.h"

namespace cloudstep {

// What lies over every window: a toast, and the spinner of a request that takes long.
TOUR(overlays) {
    tour.enter("veteran");
    tour.wait(3);
    viewMgr().showTip("今日次数已用完");
    tour.stop("sys_main", "toasts", 0.3);
    tour.wait(4);
    viewMgr().showRequest(0);
    tour.stop("sys_main", "spinner", 0.5);
    viewMgr().hideRequest();
}

}  // namespace cloudstep
