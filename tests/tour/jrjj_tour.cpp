/*
 * Opens the event's main window and from it the rewards, the preview of a box, the log and one
 * further window, closing one before the next is tapped. The last is closed by a tap on its own
 * panel, then the event is left.
 */
#include "game/activities/jrjj/jrjj_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(jrjj) {
    tour.enter("veteran");
    tour.tap("sys_main/btnJRJJ");
    tour.stop(sys_limit_jrjj);
    tour.tap("sys_limit_jrjj/btnReward");
    tour.stop(pop_limit_jrjj);
    tour.tap("pop_limit_jrjj/btnClose");
    tour.tap("sys_limit_jrjj/btn_box3");
    tour.stop(pop_limit_jrjj_preview);
    tour.tap("pop_limit_jrjj_preview/btnClose");
    tour.tap("sys_limit_jrjj/btnLog");
    tour.stop(pop_limit_jrjj_reward);
    tour.tap("pop_limit_jrjj_reward/btnClose");
    tour.tap("sys_limit_jrjj/btnQingXiu");
    tour.stop(pop_limit_jrjj_qingxiu);
    tour.tap("pop_limit_jrjj_qingxiu/pnlShow");
    tour.leave(sys_limit_jrjj);
}

}  // namespace cloudstep
