/*
 * Goes through the drinking window of the brewery and the windows it opens: the swap, the reset,
 * the catalogue and the combine. Each one is closed and waited out before the next button of
 * sys_niangjiu_drink is tapped, since that button lies beneath it.
 */
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "support/game/homeland_steps.h"
#include "tour/tour.h"

namespace cloudstep {

// The veteran's drinking: a swap with its picker, a reset with its refund, the catalogue of both tabs, and a combine.
TOUR(affinity) {
    tour.enter("veteran");
    openBrewery(tour);
    tour.tap("sys_makebrew/btnDrink");
    tour.waitFor("sys_niangjiu_drink/pvDisciple");

    tour.tap("sys_niangjiu_drink/btnExchange");
    tour.stop(pop_niangjiu_liquorswop, "nothing chosen");
    tour.tap("pop_niangjiu_liquorswop/btnItem1");
    tour.stop(sys_niangjiu_select, "disciples");
    tour.tap("sys_niangjiu_select/pnlTiao1#1/btnAdd");
    // The second place takes row 2 of the same picker, as row 1 has gone to the first place.
    tour.tap("pop_niangjiu_liquorswop/btnItem2");
    tour.tap("sys_niangjiu_select/pnlTiao1#2/btnAdd");
    tour.stop(pop_niangjiu_liquorswop, "two chosen");
    // The swap is closed with both disciples chosen but is not carried out.
    tour.tap("pop_niangjiu_liquorswop/btnClose");
    tour.waitForGone("pop_niangjiu_liquorswop");

    tour.tap("sys_niangjiu_drink/btnReset");
    tour.waitFor("pop_niangjiu_reset/pnlCell1");
    tour.stop(pop_niangjiu_reset, "who has drunk");
    tour.tap("pop_niangjiu_reset/pnlCell1");
    // The refund is shown for the disciple just tapped, so its cell is waited for before the stop.
    tour.waitFor("pop_niangjiu_reset/pnlRefund/cell");
    tour.stop(pop_niangjiu_reset, "the refund of a reset");
    tour.tap("pop_niangjiu_reset/btnClose");
    tour.waitForGone("pop_niangjiu_reset");

    tour.tap("sys_niangjiu_drink/btnCatalog");
    tour.stop(pop_niangjiu_god_list, "the immortal rank");
    tour.tap("pop_niangjiu_god_list/btn2");
    tour.stop(pop_niangjiu_god_list, "the purple rank");
    tour.tap("pop_niangjiu_god_list/btnClose");
    tour.waitForGone("pop_niangjiu_god_list");

    tour.tap("sys_niangjiu_drink/btnMake");
    tour.stop(pop_make_use, "a combine");
    tour.tap("pop_make_use/btnClose");
    tour.waitForGone("pop_make_use");
    // Windows are left from the top down; the lower two were opened on the way by openBrewery.
    tour.leave("sys_niangjiu_drink");
    tour.leave(sys_makebrew);
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
