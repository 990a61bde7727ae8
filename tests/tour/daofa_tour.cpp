/*
 * Follows a daofa from the bag to the lineup, then through changing, strengthening and refining
 * it. The strengthening steps build on each other: a material is selected and confirmed before the
 * one-key and refine pages are opened.
 */
#include "game/base/windows/daofa_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(daofa) {
    tour.enter("veteran");
    tour.tap("sys_main/btnYangCheng");
    tour.tap("sys_main/btnJueJi2");
    tour.wait(1);
    tour.tap("sys_daofa_main/btnMore#2");
    tour.stop(sys_daofa_main);

    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/pnlWG1");
    tour.stop(sys_daofa_info);
    tour.tap("sys_daofa_info/btn_change");
    tour.stop(sys_daofa_change);
    tour.tap("sys_daofa_change/btnClose");

    // Closing the change window leads back to the lineup, so the slot is tapped again to reach
    // btn_stre.
    tour.tap("sys_lineup/pnlWG1");
    tour.tap("sys_daofa_info/btn_stre");
    tour.tap("sys_daofa_strong_main/pnl_slot1");
    tour.tap("sys_daofa_exp/btn_select#2");
    tour.stop(sys_daofa_exp);
    tour.tap("sys_daofa_exp/btn_confirm");
    tour.stop(sys_daofa_strong_main);
    tour.tap("sys_daofa_strong_main/btn_key");
    tour.stop(pop_daofa_once_stre);
    tour.leave(pop_daofa_once_stre);
    tour.tap("sys_daofa_strong_main/imgBtn2");
    tour.stop(sys_daofa_strong_main, "jingyan");
    tour.tap("sys_daofa_strong_main/btn_refine");
    tour.stop(pop_daofa_rfn_result);
}

}  // namespace cloudstep
