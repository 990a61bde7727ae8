/*
 * Walks the chengxian windows outward from the lineup. The main window is the hub: road, go and
 * theurgy open from its buttons, so road and go are closed before the next button is tapped.
 */
#include "game/roster/chengxian/chengxian_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(chengxian) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/btnR5");
    tour.stop(sys_chengxian_main, {}, 1.5);
    tour.tap("sys_chengxian_main/pnlBtn3");
    tour.stop(sys_chengxian_road);
    // Stages 3, 9 and 17 are picked because their icons bring up three different tips.
    tour.tap("sys_chengxian_road/pnlStage3/pnlIcon");
    tour.stop(pop_chengxian_theurgy_tip);
    tour.leave(pop_chengxian_theurgy_tip);
    tour.tap("sys_chengxian_road/pnlStage9/pnlIcon");
    tour.stop(pop_chengxian_person_tip);
    tour.leave(pop_chengxian_person_tip);
    tour.tap("sys_chengxian_road/pnlStage17/pnlIcon");
    tour.stop(pop_chengxian_go_tip);
    tour.leave(pop_chengxian_go_tip);
    tour.tap("sys_chengxian_road/btnClose");
    tour.tap("sys_chengxian_main/pnlBtn2");
    tour.stop(sys_chengxian_go, {}, 1.5);
    tour.tap("sys_chengxian_go/pnlSkill2/btnMore");
    tour.stop(sys_chengxian_go, "second", 1);
    tour.tap("sys_chengxian_go/btnClose");
    tour.tap("sys_chengxian_main/pnlBtn1");
    tour.stop(sys_chengxian_theurgy);
    // No tap leads here; the window is opened directly with id 102.
    tour.visit(pop_chengxian_cut, {.id = 102});
}

}  // namespace cloudstep
