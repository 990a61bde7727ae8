#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(homeland) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.stop(sys_xuanjing, "own");
    tour.drag("sys_xuanjing/vwScene", {-900, 0});
    tour.stop(sys_xuanjing, "scrolled");
    tour.tap("sys_xuanjing/btnHaoYou");
    tour.wait(1);
    tour.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    tour.waitFor("sys_xuanjing/pnlFriendUI");
    tour.stop(sys_xuanjing, "visit");
    tour.tap("sys_xuanjing/btnMyself");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
