/*
 * Goes round the windows of one activity, the store, the log and the ranking, each opened from
 * sys_caishenbaozang and closed before the next, as their buttons all sit on that view.
 */
#include "game/activities/caishen/caishen_windows.h"
#include "game/base/windows/activity_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(caishen) {
    tour.enter("veteran");
    tour.tap("sys_main/btnCaiShen");
    tour.stop(sys_caishenbaozang);
    tour.tap("sys_caishenbaozang/btnStore");
    tour.stop(pop_caishen_store);
    tour.tap("pop_caishen_store/btnBuyKey");
    tour.stop(pop_buy_activity_good, "caishen_keys");
    // The purchase is called off, so no key is bought and the store is in front again for the next
    // tap.
    tour.tap("pop_buy_activity_good/btnCance");
    tour.tap("pop_caishen_store/pnlBtnFindDragon");
    tour.stop(pop_caishen_store, "find_dragon");
    tour.tap("pop_caishen_store/btnClose");
    tour.tap("sys_caishenbaozang/btnLog");
    tour.stop(pop_caishen_log);
    tour.tap("pop_caishen_log/btnOwn");
    tour.stop(pop_caishen_log, "own");
    tour.tap("pop_caishen_log/btnClose");
    tour.tap("sys_caishenbaozang/btnRank");
    tour.stop(pop_caishen_ranking);
    tour.tap("pop_caishen_ranking/btnSwitch");
    tour.stop(pop_caishen_ranking, "rewards");
    tour.tap("pop_caishen_ranking/btnClose");
    tour.leave(sys_caishenbaozang);
}

}  // namespace cloudstep
