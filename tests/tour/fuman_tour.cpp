/*
 * Visits the four pages of the fuman screen and its help popup. The make-up and exchange dialogs
 * are opened only to be seen.
 */
#include "game/activities/fuman/fuman_windows.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(fuman) {
    tour.enter("veteran");
    tour.tap("sys_main/btnFuMan");
    tour.stop(sys_limit_fuman);
    tour.tap("sys_limit_fuman/pnlGiftRow@补  签/btnClaim");
    tour.stop(pop_two_btn, "fuman_make_up");
    // Closed by the left button, so the tour can go on to the next page.
    tour.tap("pop_two_btn/btnLeft");
    tour.tap("sys_limit_fuman/btnItem2");
    tour.stop(sys_limit_fuman, "exchange");
    tour.tap("sys_limit_fuman/pnlExchangeRow#1/btnExchange");
    tour.stop(pop_buy_activity_good, "fuman_exchange");
    // Backs out of the exchange; the goals and discount pages are then reached from the same
    // screen.
    tour.tap("pop_buy_activity_good/btnCance");
    tour.tap("sys_limit_fuman/btnItem3");
    tour.stop(sys_limit_fuman, "goals");
    tour.tap("sys_limit_fuman/btnItem4");
    tour.stop(sys_limit_fuman, "discount");
    tour.tap("sys_limit_fuman/btnHelp");
    tour.stop(pop_limit_fuman);
    tour.tap("pop_limit_fuman/btnClose");
    tour.leave(sys_limit_fuman);
}

}  // namespace cloudstep
