/*
 * Plays the hero legend from the campaign menu: a first fight with its story, the reward box, the
 * chapter's last level and a look at the boss chapter. These steps build on each other, as each
 * win opens what the next taps need. At the end the server's answer to a fight is replaced, so
 * that the same player meets a defeat.
 */
#include "game/campaign/legend/legend_windows.h"
#include "pb/uprightgod.h"
#include "standin/feature.h"
#include "standin/features/battle.h"
#include "standin/server.h"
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
    // A player's first legend fight tells its story first.
    tour.stop("pop_story_view", "legend", 1);
    tour.tap("pop_story_view/btnSkipStory");
    tour.watchBattleUntil("pop_fuben_win/pnlTouch");
    tour.stop("pop_fuben_win", "legend", 2.5);
    // The reward window is looked for once the win window is gone, so that no tap meant for one
    // lands on the other.
    tapUntilGone(tour, "pop_fuben_win");
    tour.stop(pop_hero_reward);
    tour.tap("pop_hero_reward/btnSure");
    tour.stop(sys_hero_legend, "won", 2);
    tour.tap("sys_hero_legend/btnTopitem1");
    tour.tap("sys_hero_legend/btnBox");
    tour.stop(pop_hero_box_award);
    tour.leave(pop_hero_box_award);
    // The same window again, opened directly with data for a box still closed, a state that the
    // walk above does not show. The first one is left beforehand so that the two do not mix.
    tour.visit(pop_hero_box_award, {.finishRewardsId = 9102, .uiType = LegendConst::BoxState::closed, .endLevel = 2002},
               "closed");

    // The chapter's last level won, the boss chapter after it stands unbeaten in the dark.
    tour.tap("sys_hero_legend/btnTopitem2");
    tour.tap("sys_hero_legend/pnlPage2/guideBtn2");
    tour.tap("pop_hero_stage/btnDown");
    tour.watchBattleUntil("pop_fuben_win/pnlTouch");
    // This win goes by without a stop, as the first fight has already shown the window.
    tapUntilGone(tour, "pop_fuben_win");
    tour.waitFor("pop_hero_reward/btnSure");
    tour.tap("pop_hero_reward/btnSure");
    tour.tap("pop_hero_introduce/pnlTouch");
    tour.tap("sys_hero_legend/btnNext");
    tour.stop(sys_hero_legend, "boss", 1.5);

    // A fight that this lineup cannot win.
    tour.server().run([] {
        // Has to be in place before the fight is begun below. The report and the result are both
        // taken from one outcome, so the battle shown and the window after it agree.
        standin::on(M_UprightGod::startBattle, [](standin::Player& player, std::int64_t) {
            // Health of 50,000,000 and an attack of 90,000 put the enemy far beyond this lineup.
            reportmaker::Fighter enemy{.confId = 950001, .level = 99, .attack = 90'000, .hp = 50'000'000};
            const reportmaker::Outcome outcome = standin::fightMonsters(player, {enemy});
            return M_UprightGod::BattleReply{.report = standin::recordOf(outcome), .ret = standin::retOf(outcome)};
        });
    });
    tour.tap("sys_hero_legend/pnlPage3/item/btnDown");
    tour.tap("pop_hero_stage/btnDown");
    skipBattle(tour);
    tour.stop("pop_fuben_failure", "legend", 1.5);
}

}  // namespace cloudstep
