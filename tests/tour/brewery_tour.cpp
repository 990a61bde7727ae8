/*
 * Opens the brewery, picks two ingredients, brews three liquors and steps back out by the way it
 * came.
 */
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "support/game/homeland_steps.h"
#include "tour/tour.h"

namespace cloudstep {

// The brewery with the veteran's cellar, and a brew of three.
TOUR(brewery) {
    tour.enter("veteran");
    openBrewery(tour);
    tour.tap("sys_makebrew/pnlGood1_2");
    tour.tap("sys_makebrew/pnlGood2_2");
    tour.stop(sys_makebrew, "peach yeast and spring water");
    tour.tap("sys_makebrew/btnMake");
    tour.tap("pop_make_use/btn3", 2);
    tour.stop(pop_make_use, "three brews");
    tour.tap("pop_make_use/btnSure");
    tour.waitFor("pop_tips_goods_list");
    // The list gets time to fill before its picture is taken.
    tour.wait(1.5);
    tour.stop("pop_tips_goods_list", "three liquors brewed");
    tour.tapOutside();
    tour.waitForGone("pop_tips_goods_list");
    // The views are left from the inside out, the brewing view before the pavilion that it was
    // opened from.
    tour.leave(sys_makebrew);
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
