#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "tour/tour.h"

namespace cloudstep {

// The dispatch slot of a building screen, with the windows it leads to.
TOUR(juxian_slot) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.tap("sys_xuanjing/btnLingTian");
    tour.waitFor("sys_xuanjing_farmland/pnlDispatch");
    tour.stop(sys_xuanjing_farmland, "tired farmer");
    tour.tap("sys_xuanjing_farmland/pnlDispatch");
    tour.stop("pop_two_btn", "clear the farmland's fatigue");
    tour.tap("pop_two_btn/btnRight");
    tour.waitForGone("sys_xuanjing_farmland/imgTired");
    tour.tap("sys_xuanjing_farmland/pnlDispatch");
    tour.stop(pop_juxian_dispatch, "farmer");
    tour.tap("pop_juxian_dispatch/btnChange");
    tour.stop(pop_juxian_disciple, "farmers");
    tour.leave(pop_juxian_disciple);
    tour.tap("sys_xuanjing_farmland/pnlDispatch");
    tour.tap("pop_juxian_dispatch/btnRemove");
    tour.waitFor("sys_xuanjing_farmland/pnlDispatch");
    tour.wait(1);
    tour.tap("sys_xuanjing_farmland/pnlDispatch");
    tour.stop(pop_juxian_dispatch, "empty");
    tour.leave(pop_juxian_dispatch);
    tour.leave(sys_xuanjing_farmland);
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
