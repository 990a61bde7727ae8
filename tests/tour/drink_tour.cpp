#include "game/base/windows/brewery_windows.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

// The drinking, reached from a disciple's details in the lineup: a drink and its floater, a level gained, and the
// capacity that the drinks gathered, raised; then tipsy, and dead drunk.
TOUR(drink) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/imgRW5");
    tour.tap("sys_lineup/pnlClick");
    tour.tap("pop_lineup_details/btnDrink");
    tour.waitFor("sys_niangjiu_drink/pvDisciple");
    tour.stop(sys_niangjiu_drink, "a disciple who has hardly drunk");
    tour.tap("sys_niangjiu_drink/pnlLiquor@松醪/cellGoods");
    tour.stop(sys_niangjiu_drink, "a drink and its floater", 0.3);
    tour.wait(6);
    tour.tap("sys_niangjiu_drink/pnlLiquor@桃花酿/cellGoods");
    tour.expectText("*", "亲密度升级");
    tour.stop(sys_niangjiu_drink, "the affinity's level gained", 0.3);
    tour.wait(6);
    for (int drink = 0; drink < 2; ++drink) {
        tour.tap("sys_niangjiu_drink/pnlLiquor@菊花酒/cellGoods");
        tour.wait(6);
    }
    tour.stop(sys_niangjiu_drink, "level 1 with its attributes");
    tour.tap("sys_niangjiu_drink/btnCapacity");
    tour.stop(pop_niangjiu_capacity, "enough gathered for the next rank");
    tour.tap("pop_niangjiu_capacity/btnSure");
    tour.waitFor("pop_niangjiu_capacity/pnlUp");
    tour.stop(pop_niangjiu_capacity, "the rank raised");
    tour.wait(0.5);
    tour.tap("pop_niangjiu_capacity/pnlUp");
    tour.waitForGone("pop_niangjiu_capacity");
    // Three more and the fourth takes her past the last tipsy threshold: dead drunk.
    for (int drink = 0; drink < 3; ++drink) {
        tour.tap("sys_niangjiu_drink/pnlLiquor@桃花酿/cellGoods");
        tour.wait(6);
    }
    tour.stop(sys_niangjiu_drink, "tipsy");
    tour.tap("sys_niangjiu_drink/pnlLiquor@桃花酿/cellGoods");
    tour.expectText("sys_niangjiu_drink/pnlToast", "已经酩酊大醉");
    tour.stop(sys_niangjiu_drink, "dead drunk", 0.3);
    tour.wait(4);
    tour.leave(sys_niangjiu_drink);
}

// A new hand whose lineup has no one to drink with yet, and two rice wines in the cellar.
TOUR(drink_sober) {
    standin::Player& player = tour.enter("sober");
    tour.serve([&player] {
        standin::raiseLevelTo(player, 30);
        standin::grant(player, {{GoodsId{134003}, 2}});
    });
    tour.awaitReplies();
    tapUntilGone(tour, "pop_system_open");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tapUntilGone(tour, "pop_xuanjing_open_preview");
    tour.tap("sys_xuanjing/btnNiangJiu");
    tour.waitFor("sys_makebrew/btnMake");
    tour.wait(0.5);
    tapUntilGone(tour, "pop_xuanjing_open_preview");
    tour.tap("sys_makebrew/btnDrink");
    tour.stop(sys_niangjiu_drink, "no disciple to drink with");
    tour.leave(sys_niangjiu_drink);
}

}  // namespace cloudstep
