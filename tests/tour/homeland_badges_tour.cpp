#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "standin/features/task.h"
#include "tour/tour.h"

namespace cloudstep {

// The veteran's homeland map with the badges of what waits in it, and the lotus's nurture tab that one of them leads
// to.
TOUR(homeland_badges) {
    standin::Player& player = tour.enter("veteran");
    // A treasure task of the trade run is done, so that the market is badged as well.
    tour.serve([&] { standin::countTask(player, "tanbao", 3); });
    tour.waitFor("win_botton/btnXuanJing/redDot");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/btnXiuXingContainer/redDot");
    tour.wait(1);
    tour.stop(sys_xuanjing, "badges");
    tour.drag("sys_xuanjing/vwScene", {900, 0});
    tour.wait(1);
    tour.stop(sys_xuanjing, "badges west");
    tour.tap("sys_xuanjing/btnXiuXing");
    tour.waitFor("sys_fairy_main/nodeTopBar_list/imgBtn2/redDot");
    tour.stop(sys_fairy_main, "badges");
}

}  // namespace cloudstep
