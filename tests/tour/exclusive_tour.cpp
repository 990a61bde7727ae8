/*
 * Walks the exclusive equipment from bag to forge to the qiling challenge, ending in a battle. The
 * two helpers form a chain: the bag walk ends by tapping through to the forge, where the second
 * begins, and the forge in turn holds the button to qiling. Reordering them would leave taps
 * without their window.
 */
#include "game/base/windows/qiling_windows.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "tour/tour.h"

namespace cloudstep {
namespace {

// Visits the chips and recycle pages first and returns to the first page, because the details
// window is opened from an item there.
void walkBag(Tour& tour) {
    tour.tap("sys_main/btnYangCheng");
    tour.tap("sys_main/btnZhuanShu2");
    tour.wait(1);
    tour.tap("sys_exclusive_equip/imgBtn2");
    tour.stop(sys_exclusive_equip, "chips");
    tour.tap("sys_exclusive_equip/imgBtn3");
    tour.stop(sys_exclusive_equip, "recycle");
    tour.tap("sys_exclusive_equip/imgBtn1");
    tour.tap("sys_exclusive_equip/pnl_cell1#1/btnMore");
    tour.stop(sys_exclusive_equip);
    tour.tap("sys_exclusive_equip/pnl_cell1#1/itemView");
    tour.stop(pop_exclusive_details);
    // Leaves the forge open for walkForge.
    tour.tap("pop_exclusive_details/btnCL");
}

void walkForge(Tour& tour, standin::Player& player) {
    tour.tap("sys_exclusive_forge/pnlItem1");
    tour.wait(1);
    // A material must be selected and confirmed before btn_one, which works from that choice.
    tour.tap("pop_cl_goods_select/pnlCell#2/btnSelect");
    tour.stop(pop_cl_goods_select);
    tour.tap("pop_cl_goods_select/btn_confirm");
    tour.tap("sys_exclusive_forge/btn_one");
    tour.tap("pop_once_cl/btn_aTen");
    tour.stop(pop_once_cl);
    // The batch is cancelled, so the stop at the forge below shows the state before it.
    tour.tap("pop_once_cl/btn_cancel");
    tour.tap("sys_exclusive_forge/pnlProfic");
    tour.stop(pop_hardening_tips);
    tour.leave(pop_hardening_tips);
    tour.stop(sys_exclusive_forge);

    tour.tap("sys_exclusive_forge/imgBtn2");
    tour.stop(sys_exclusive_forge, "recast");
    tour.tap("sys_exclusive_forge/btnTupo");
    tour.stop(pop_recast_success, {}, 2);
    tour.leave(pop_recast_success);
    // Raises the leader's recastLv to 5 and pushes the item, which spares the tour the recasts in
    // between.
    tour.serve([&] {
        standin::leaderOf(player).discipleData.recastLv = 5;
        standin::pushItem(player, standin::leaderOf(player));
    });
    // Switching to the first page and back makes the recast page show the new level.
    tour.tap("sys_exclusive_forge/imgBtn1");
    tour.tap("sys_exclusive_forge/imgBtn2");
    tour.stop(sys_exclusive_forge, "top");

    // Two steps to the right reach an entry that is still locked.
    tour.tap("sys_exclusive_forge/btnRight");
    tour.tap("sys_exclusive_forge/btnRight");
    tour.stop(sys_exclusive_forge, "locked");
}

}  // namespace

TOUR(exclusive) {
    standin::Player& player = tour.enter("veteran");
    walkBag(tour);
    walkForge(tour, player);

    tour.tap("sys_exclusive_forge/btn");
    tour.stop(sys_exclusive_qiling);
    tour.tap("sys_exclusive_qiling/pnlCell1/pnlItem1");
    tour.stop(pop_exclusive_qiling_changle);
    tour.leave(pop_exclusive_qiling_changle);
    tour.tap("sys_exclusive_qiling/btn_box1");
    tour.stop(pop_exclusive_qiling_reward);
    tour.leave(pop_exclusive_qiling_reward);
    // Two moves to the right lead to a beaten opponent. The cell path below is the same as before
    // but now belongs to this page.
    tour.tap("sys_exclusive_qiling/pnlRightTouch");
    tour.tap("sys_exclusive_qiling/pnlRightTouch");
    tour.stop(sys_exclusive_qiling, "beaten");
    tour.tap("sys_exclusive_qiling/pnlCell1/pnlItem1");
    tour.tap("pop_exclusive_qiling_changle/btnDown");
    // The battle has to be on screen before it can be watched; the window is given by its plain
    // name here.
    tour.waitFor("sys_battle");
    tour.watchBattle(2);
    tour.stop("sys_battle", "qiling", 0);
}

}  // namespace cloudstep
