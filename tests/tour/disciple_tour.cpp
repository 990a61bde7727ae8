/*
 * Four tours of the disciple windows: the list, levelling with pills, training, and refining. Each
 * enters as the veteran by itself, so none depends on what another has spent or raised. Levelling
 * and training share a helper that opens a detail page from the main window, while refining edits
 * the player's data first and opens its page directly.
 */
#include "game/roster/disciple/disciple_pages.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "tour/tour.h"

namespace cloudstep {
namespace {

// Must be called with the main window in reach. The action is a button name under sys_disciple, so
// "btnCZ1" becomes the path "sys_disciple/btnCZ1".
void openPage(Tour& tour, std::string_view action) {
    tour.tap("sys_main/btnShenJiang");
    tour.tap("sys_disciple/btnMore2");
    // The action buttons appear once btnMore2 is tapped, hence the pause before tapping one.
    tour.wait(0.5);
    tour.tap(fmt::format("sys_disciple/{}", action));
}

}  // namespace

TOUR(disciple_list) {
    tour.enter("veteran");
    tour.tap("sys_main/btnShenJiang");
    tour.tap("sys_disciple/btnMore");
    tour.stop(sys_disciple);
    tour.tap("sys_disciple/imgBtn3");
    tour.stop(sys_disciple, "recycle");
    tour.tap("sys_disciple/imgBtn2");
    tour.stop(sys_disciple, "souls");
    tour.tap("sys_disciple/pnlTiao2#1/pnlIcon");
    tour.stop(pop_soul_details);
    tour.leave(pop_soul_details);
    // The same window was just shown for a soul. Here it is opened directly for a disciple, and
    // the stops below walk down its sections.
    viewMgr().showUI(pop_soul_details, {.goodsId = GoodsId(350025), .selectType = DiscipleConst::SelectType::disciple});
    tour.stop(pop_soul_details, "disciple");
    tour.drag("pop_soul_details/vwCenter", {0, 560}, 2);
    tour.stop(pop_soul_details, "traits");
    tour.tap("pop_soul_details/img3");
    tour.stop(pop_soul_details, "exclusive");
    tour.tap("pop_soul_details/img4");
    tour.stop(pop_soul_details, "fates");
}

TOUR(disciple_level) {
    tour.enter("veteran");
    openPage(tour, "btnCZ1");
    tour.stop(sys_disciple_detailed);
    tour.tap("sys_disciple_detailed/btn_keyRefine");
    tour.stop(pop_once_upgrade);
    tour.leave(pop_once_upgrade);
    tour.tap("sys_disciple_detailed/imgBtn2");
    tour.stop(sys_disciple_detailed, "break");
    tour.tap("sys_disciple_detailed/btnTupo");
    tour.stop(pop_topo_view_success);
    tour.leave(pop_topo_view_success);

    tour.tap("sys_disciple_detailed/btnClose");
    // The list is already open after btnClose, so these steps repeat the end of openPage instead
    // of calling it, as it would start at sys_main.
    tour.tap("sys_disciple/btnMore2");
    tour.wait(0.5);
    tour.tap("sys_disciple/btnCZ4");
    tour.stop(sys_disciple_detailed, "pills");
    tour.tap("sys_disciple_detailed/btnCell1");
    tour.stop(pop_pill_use);
    // Using a pill comes before btnMove, so the later stop shows the raised state and not the one
    // seen at "pills".
    tour.tap("pop_pill_use/btnUse");
    tour.tap("sys_disciple_detailed/btnMove");
    tour.stop(sys_disciple_detailed, "pills_raised", 2.5);
    tour.tap("sys_disciple_detailed/btnAttribute");
    tour.stop(pop_pill_attribute);
}

TOUR(disciple_training) {
    tour.enter("veteran");
    openPage(tour, "btnCZ3");
    tour.wait(1);
    tour.tap("sys_disciple_detailed/btnManyTrain");
    tour.tap("sys_disciple_detailed/btnTrain");
    tour.stop(sys_disciple_detailed, "training", 1.5);
    tour.tap("sys_disciple_detailed/btnSure");
    tour.tap("sys_disciple_detailed/btnTrainDes");
    tour.stop(pop_disciple_train);
    tour.leave(pop_disciple_train);
    tour.tap("sys_disciple_detailed/btnFastTrain");
    // Options are set before btnStart. The first three are checkboxes, the first becoming
    // "pop_disciple_auto_train/pnlAddition1/checkBox"; the last is a button.
    for (const char* choice : {"pnlAddition1/checkBox", "pnlAddition3/checkBox", "checkBox1_2", "btn4"}) {
        tour.tap(fmt::format("pop_disciple_auto_train/{}", choice));
    }
    tour.stop(pop_disciple_auto_train);
    tour.tap("pop_disciple_auto_train/btnStart");
    tour.stop(pop_disciple_auto_training, {}, 5.5);
    // Stopping the run by hand is what brings up the result window.
    tour.tap("pop_disciple_auto_training/btnStop");
    tour.stop(pop_disciple_auto_train_result);
}

TOUR(disciple_refining) {
    standin::Player& player = tour.enter("veteran");
    // Prepares the disciple standing in grid 2 and pushes the item before the page opens. The
    // window is then given that same discItemId, so both must name the same grid.
    tour.serve([&] {
        Item& disciple = standin::itemOf(player, standin::gridOf(player, GridId(2)).discItemId);
        disciple.discipleData.refineLv = 5;
        disciple.discipleData.practice = 125;
        standin::pushItem(player, disciple);
    });
    viewMgr().showUI(sys_disciple_detailed, {standin::gridOf(player, GridId(2)).discItemId, DisciplePage::soulRefine});
    tour.stop(sys_disciple_detailed, "refine");
    // Closing in mid-refinement raises a warning. btnGoOn stays on the page, which the next tap
    // needs.
    tour.tap("sys_disciple_detailed/btnClose");
    tour.stop(pop_lianhun_return_tips);
    tour.tap("pop_lianhun_return_tips/btnGoOn");
    tour.tap("sys_disciple_detailed/btnXL");
    tour.stop(pop_soulmaking_success);
    tour.leave(pop_soulmaking_success);
    tour.tap("sys_disciple_detailed/btnState");
    tour.tap("pop_disciple_practice/btnDown");
    tour.stop(pop_state_success);
    tour.leave(pop_state_success);
    // The practice window lies beneath the success popup, so it can be shown again once that popup
    // is gone.
    tour.stop(pop_disciple_practice);
}

}  // namespace cloudstep
