/*
 * Plays the legend chapters from the bottom bar to the battle's result, as a player who has passed
 * the first chapter. The second chapter's introduction therefore lies over the map and is tapped
 * away before a level or a box can be reached. Besides the screens, the tests count the
 * startBattle calls that reached the server, which tells a fight that was sent from one that the
 * client held back.
 */
#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/campaign/legend/legend_ctrl.h"
#include "game/campaign/legend/legend_model.h"
#include "game/stores/role/role_model.h"
#include "standin/feature.h"
#include "standin/features/battle.h"
#include "standin/features/role.h"
#include "standin/server.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// Each test gets a new fixture and with it a new Game, so claimed boxes, told stories and call
// counts do not carry over.
class LegendJourney : public testing::Test {
protected:
    void openLegends() {
        game.tap("win_botton/btnJiangHu");
        game.tap("sys_fuben/btnLegend");
        game.waitFor("sys_hero_legend");
    }
    // A player's first legend fight tells its story before the battle.
    void hearTheStory() {
        // Call it only after a first fight is confirmed, as it fails when no story comes. Skipping
        // the story is what sends the battle, so the count of startBattle rises here and not at
        // the tap on the level.
        game.waitFor("pop_story_view/btnSkipStory");
        game.tap("pop_story_view/btnSkipStory");
        game.waitForGone("pop_story_view");
    }

    Game game;
};

TEST_F(LegendJourney, ANewChapterOpensWithItsIntroductionAndItsFirstLevelIsWon) {
    game.enter("veteran");
    openLegends();
    // The chapter after the one passed.
    game.expectText("pop_hero_introduce/txtTitle", "第2章：剑气长歌");
    game.tap("pop_hero_introduce/pnlTouch");
    game.waitForGone("pop_hero_introduce");
    game.expectText("sys_hero_legend/txtChapter", "第2章:剑气长歌");
    game.expectText("sys_hero_legend/txtTries", "今天剩余次数：5/5");

    game.tap("sys_hero_legend/pnlPage2/guideBtn1");
    game.expectText("pop_hero_stage/txtCost", "消耗体力：8");
    EXPECT_FALSE(game.isShown("sys_hero_legend/pnlPage2/guideBtn2/imgNew"));
    game.tap("pop_hero_stage/btnDown", 2);
    hearTheStory();
    EXPECT_EQ(game.server().count(M_UprightGod::startBattle), 1U) << "a double tap fights once";
    skipBattle(game);
    game.expectText("pop_fuben_win/pnlDown", "级");
    tapUntilGone(game, "pop_fuben_win");
    // The reward follows the victory screen, and the map's mark for the level to play next moves
    // from the first level to the second only when that reward is closed.
    game.waitFor("pop_hero_reward");
    EXPECT_TRUE(game.isShown("sys_hero_legend/pnlPage2/guideBtn1/imgNew")) << "the win shows once the reward is seen";
    game.tap("pop_hero_reward/btnSure");
    game.waitFor("sys_hero_legend/pnlPage2/guideBtn2/imgNew");
    EXPECT_FALSE(game.isShown("sys_hero_legend/pnlPage2/guideBtn1/imgNew"));
}

TEST_F(LegendJourney, APassedChaptersBoxIsClaimedOnce) {
    game.enter("veteran");
    openLegends();
    game.tap("pop_hero_introduce/pnlTouch");
    // The screen opens on the second chapter, whose levels are not yet won, so the test goes back
    // to the passed one for its box.
    game.tap("sys_hero_legend/btnTopitem1");
    game.tap("sys_hero_legend/btnBox");
    game.tap("pop_hero_box_award/btnDown");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    game.tap("sys_hero_legend/btnBox");
    EXPECT_TRUE(game.isShown("pop_hero_box_award/imgClaimed"));
    EXPECT_FALSE(game.isShown("pop_hero_box_award/btnDown"));
}

TEST_F(LegendJourney, ALostFightOffersWaysToGrowAndNoReplay) {
    game.enter("veteran");
    game.server().run([] {
        standin::on(M_UprightGod::startBattle, [](standin::Player& player, std::int64_t) {
            // Strong enough to make the defeat certain. The fight is still worked out in full, and
            // the report and the result both come from that one outcome, so they agree.
            reportmaker::Fighter enemy{.confId = 950001, .level = 99, .attack = 90'000, .hp = 50'000'000};
            const reportmaker::Outcome outcome = standin::fightMonsters(player, {enemy});
            return M_UprightGod::BattleReply{.report = standin::recordOf(outcome), .ret = standin::retOf(outcome)};
        });
    });
    openLegends();
    game.tap("pop_hero_introduce/pnlTouch");
    game.tap("sys_hero_legend/pnlPage2/guideBtn1");
    game.tap("pop_hero_stage/btnDown");
    hearTheStory();
    skipBattle(game);
    game.waitFor("pop_fuben_failure/btnRecruiting");
    EXPECT_FALSE(game.isShown("pop_fuben_failure/btnPlayBack"));
    EXPECT_TRUE(game.isShown("pop_fuben_failure/btnDevelop")) << "the daofa at any level";
    game.tap("pop_fuben_failure/btnEquip");
    game.waitFor("sys_equip_main");
    EXPECT_FALSE(game.isShown("pop_fuben_failure"));
}

TEST_F(LegendJourney, TheFirstFightsStoryLeadsToItsBattleWhateverTheStaminaAndLaterFightsOfferSome) {
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        // Takes away exactly what is held: with 100 stamina the change is -100, leaving 0, too
        // little for a level that costs 8.
        standin::changeResources(player, {{ResType::PHYSIC, -standin::resourceOf(player, ResType::PHYSIC)}});
    });
    openLegends();
    game.tap("pop_hero_introduce/pnlTouch");
    game.tap("sys_hero_legend/pnlPage2/guideBtn1");
    game.tap("pop_hero_stage/btnDown");
    EXPECT_FALSE(game.isShown("pop_hero_stage"));
    EXPECT_EQ(game.server().count(M_UprightGod::startBattle), 0U) << "not before the story is told";
    hearTheStory();
    EXPECT_EQ(game.server().count(M_UprightGod::startBattle), 1U) << "the server has the last word on stamina";
    game.waitFor("pop_bag_item_use");
    viewMgr().closePopView();

    game.tap("sys_hero_legend/pnlPage2/guideBtn1");
    game.tap("pop_hero_stage/btnDown");
    EXPECT_FALSE(game.isShown("pop_story_view")) << "the story is told once";
    // Still one call: with the story already told, the client itself stops the second fight for
    // want of stamina and makes its offer without asking the server.
    EXPECT_EQ(game.server().count(M_UprightGod::startBattle), 1U);
    EXPECT_TRUE(game.isShown("pop_bag_item_use") || game.isShown("pop_good_buy"));
}

}  // namespace
}  // namespace cloudstep
