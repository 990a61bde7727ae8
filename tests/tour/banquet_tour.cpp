#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "support/game/homeland_steps.h"
#include "tour/tour.h"

namespace cloudstep {

// The banquet with the veteran's wine and friends: the picker, a guest chosen, a banquet held and a feast attended.
TOUR(banquet) {
    tour.enter("veteran");
    openBrewery(tour);
    tour.tap("sys_makebrew/btnBanquet");
    tour.stop(sys_niangjiu_banquet, "no guest yet");
    tour.tap("sys_niangjiu_banquet/btnItem2");
    tour.stop(sys_niangjiu_select, "friends");
    tour.tap("sys_niangjiu_select/pnlList/btnAdd");
    tour.waitFor("sys_niangjiu_banquet/head2");
    // The cast's friend has sent an invitation meanwhile.
    tour.waitFor("sys_niangjiu_banquet/pnlPost");
    tour.stop(sys_niangjiu_banquet, "a guest chosen and an invitation waiting");
    tour.tap("sys_niangjiu_banquet/btnSure");
    tour.waitFor("sys_niangjiu_banquet/pnlJoin");
    tour.stop(sys_niangjiu_banquet, "the feast's end");
    tour.tap("sys_niangjiu_banquet/pnlJoin");
    tour.waitFor("pop_tips_goods_list");
    tour.wait(1.5);
    tour.stop("pop_tips_goods_list", "the host's rewards");
    tour.tapOutside();
    tour.waitForGone("pop_tips_goods_list");
    tour.leave(sys_niangjiu_banquet);
    tour.leave(sys_makebrew);
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
