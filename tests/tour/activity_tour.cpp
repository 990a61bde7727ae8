#include "game/base/windows/activity_windows.h"
#include "standin/features/role.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(activities) {
    tour.enter("veteran");
    tour.tap("sys_main/btnRiCang");
    tour.stop(sys_daily_main);
    tour.leave(sys_daily_main);
    tour.tap("sys_main/btnXianShi");
    tour.stop(sys_limit_main);
    tour.leave(sys_limit_main);
}

}  // namespace cloudstep
