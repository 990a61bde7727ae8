#include "game/campaign/legend/legend_windows.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(legend) {
    tour.enter("veteran");
    tour.tap("win_botton/btnJiangHu");
    tour.tap("sys_fuben/btnLegend");
    tour.stop(pop_hero_introduce, {}, 1.5);
    tour.tap("pop_hero_introduce/pnlTouch");
    tour.stop(sys_hero_legend, {}, 2);
    tour.tap("sys_hero_legend/pnlPage2/guideBtn1");
    tour.stop(pop_hero_stage);
    tour.tap("pop_hero_stage/btnDown");
    tour.watchBattleUntil("pop_fuben_win/pnlTouch");
    tour.stop("pop_fuben_win", "legend", 2.5);
    tapUntilGone(tour, "pop_fuben_win");
    tour.stop(pop_hero_reward);
    tour.tap("pop_hero_reward/btnSure");
    tour.stop(sys_hero_legend, "won", 2);
    tour.tap("sys_hero_legend/btnTopitem1");
    tour.tap("sys_hero_legend/btnBox");
    tour.stop(pop_hero_box_award);
    tour.leave(pop_hero_box_award);
    tour.visit(pop_hero_box_award, {.finishRewardsId = 9102, .uiType = LegendConst::BoxState::closed, .endLevel = 2002},
               "closed");
}

}  // namespace cloudstep
