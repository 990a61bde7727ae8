/*
 * Plays the Penglai island map: beating points singly or in a series, collecting a gate's reward,
 * and coping with refused, empty, lost or late replies. A journey first adjusts the player's state
 * or the server's answers, then openIsland brings up the drawn map, and finishFight carries a
 * fight to its result. Outcomes are read from the screen and, where the screen cannot tell, from
 * the models and the server's request counts. The last two journeys open the realm themselves,
 * because they need to spoil or delay the chapter request at a certain moment.
 */
#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/ebi.h"
#include "pb/errors/system.h"
#include "standin/feature.h"
#include "standin/features/penglai.h"
#include "support/game/campaign_steps.h"

namespace cloudstep {
namespace {

constexpr std::string_view kMap = "sys_jiaomiejinaodao";
// The grid tests use the same name for another popup. The unnamed namespace keeps the two
// constants, and the two helpers called at, apart.
constexpr std::string_view kEnemy = "pop_jinaodao_enemy";

std::string at(std::string_view window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

// Waits for the bottom bar rather than for the window alone, because the window opens before its
// chapter data is there and draws the bar only afterwards.
void openIsland(Game& game) {
    game.tap("sys_main/btnPengLai");
    game.waitFor("sys_penglaixianyu");
    game.awaitReplies();
    game.tap("sys_penglaixianyu/btnJingAoDao");
    game.waitFor(at(kMap, "pnlButtomBar"));
    game.awaitReplies();
}

// Plays the fight through and closes what it ends in.
void finishFight(Game& game, std::string_view result) {
    // The result window is left open on return, so a caller that goes on has to tap it away.
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor(result, 10);
}

TEST(PenglaiIslandJourney, APointIsBeatenAlongThePathAndTheMapGrowsFromIt) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setIslandStrength(player, 0.05); });
    const Amount yueli = model<RoleModel>().getResNum(ResType::YUELI);
    openIsland(game);
    game.expectText(at(kMap, "txtChallengeTitle"), "剩余挑战次数:");
    game.expectText(at(kMap, "txtChallengeNum"), "6");
    // The number in a series button is that of its point. Point 1 can be reached from the start
    // and point 4 only after a win, so the same two buttons serve to check how the path grows.
    EXPECT_TRUE(game.isShown(at(kMap, "btnLCH1"))) << "a reachable point offers the series";
    EXPECT_FALSE(game.isShown(at(kMap, "btnLCH4")));

    game.tap(at(kMap, "pnlPoint1"), 2);
    game.waitFor(kEnemy);
    // Lets a second inquiry arrive, if the double tap sent one, before the requests and popups are
    // counted.
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Ebi::getLineupData), 1u);
    EXPECT_FALSE(game.isShown("pop_jinaodao_enemy2")) << "one popup for a double tap";
    game.expectText(at(kEnemy, "txtScore"), "30");
    game.tap(at(kEnemy, "btnEmbattle"));
    game.waitFor("pop_baigujiguandong_embattle");
    EXPECT_TRUE(game.isShown("pop_baigujiguandong_embattle/pnlEmbattleEnemy"));
    game.tap("pop_baigujiguandong_embattle/btnSure");
    game.waitForGone("pop_baigujiguandong_embattle");

    // Two taps send one fight: the second finds the battle running.
    game.tap(at(kEnemy, "btnChallenge"), 2);
    finishFight(game, "pop_fuben_win/unit_penglaixianyu_win");
    EXPECT_EQ(game.server().count(M_Ebi::chanenge), 1u);
    EXPECT_FALSE(game.isShown(kEnemy));
    game.expectText("pop_fuben_win/unit_penglaixianyu_win/txtScore", "30");
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(at(kMap, "pnlButtomBar"));
    game.awaitReplies();
    // One fight takes one of the 6 tries.
    game.expectText(at(kMap, "txtChallengeNum"), "5");
    EXPECT_GT(model<RoleModel>().getResNum(ResType::YUELI), yueli);
    EXPECT_FALSE(game.canTap(at(kMap, "pnlPoint1"))) << "a beaten point takes no taps";
    EXPECT_TRUE(game.isShown(at(kMap, "btnLCH4"))) << "the path reached point 4";
    // The line is animated by its horizontal scale and is full at 1, so it is given time to finish
    // before being measured.
    game.wait(1.2);
    Node* up = game.find(at(kMap, "pnlItem1"))->getChildByTag(1001);
    ASSERT_NE(up, nullptr);
    EXPECT_FLOAT_EQ(up->getScaleX(), 1) << "the line to point 4 has grown";
}

// With enemies at strength 50 the series is meant to fail until no try is left, which ends the day
// and brings up the grade.
TEST(PenglaiIslandJourney, ASeriesRunsOutTheTriesAndTheDayEndsWithItsGrade) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setIslandStrength(player, 50); });
    openIsland(game);

    game.tap(at(kMap, "btnLCH2"));
    game.waitFor("pop_lianchuang_tips");
    game.tap("pop_lianchuang_tips/chk2");
    // The boxes act as a choice, not as switches: a second tap on the ticked one must not clear
    // it. The type of 2 in the request below proves that it stayed chosen.
    game.tap("pop_lianchuang_tips/chk2");
    game.tap("pop_lianchuang_tips/btnSure");
    game.waitFor("pop_jinaodao_tongguan", 10);
    const auto series = game.server().received(M_Ebi::continuousChallenge);
    ASSERT_EQ(series.size(), 1u);
    // A missing field would read as 0 and fail here, so this also proves that the client fills
    // both fields in.
    EXPECT_EQ(series[0].type.orElse(0), 2) << "the second box, tapped twice, stays ticked";
    EXPECT_EQ(series[0].pointId.orElse(0), 2);
    EXPECT_FALSE(game.isShown("sys_battle")) << "a series plays no battle";
    game.expectText(at(kMap, "txtChallengeTitle"), "今日通关评价:");
    EXPECT_FALSE(game.isShown(at(kMap, "txtChallengeNum")));
    EXPECT_FALSE(game.isShown(at(kMap, "btnLCH2"))) << "no tries, no series";
    game.tap("pop_jinaodao_tongguan/btnSure");
    game.waitFor("pop_tips_goods_list");
    tapUntilGone(game, "pop_tips_goods_list");
    game.waitForGone("pop_jinaodao_tongguan");
    // Taking the reward clears the model's flag, so the grade does not come up again.
    EXPECT_FALSE(model<PenglaixianyuModel>().getTongGuanReward()) << "shown once";

    // With no tries left the point says so and sends nothing.
    game.tap(at(kMap, "pnlPoint2"));
    game.waitFor(kEnemy);
    game.tap(at(kEnemy, "btnChallenge"));
    game.expectToast("挑战次数不足");
    game.waitForGone(kEnemy);
    // Counts single fights only; the series went out as a request of its own.
    EXPECT_EQ(game.server().count(M_Ebi::chanenge), 0u);
}

TEST(PenglaiIslandJourney, AClearedGatePaysItsRewardAndTheNextGateOpens) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        M_Ebi::ChapterData& chapter = standin::islandChapterOf(player);
        // Marks each point beaten and the gate itself passed, as though the player had won it all
        // but not yet collected the reward.
        for (M_Ebi::Point& point : chapter.teamList.edit()) {
            point.isDefeat = true;
            point.canChanenge = true;
        }
        chapter.isAccess = true;
    });
    openIsland(game);
    // No tap leads here: the reward comes up by itself on opening the map, and without a close
    // button it has to be accepted.
    game.waitFor("pop_jinaodao_reward", 5);
    EXPECT_FALSE(game.isShown("pop_jinaodao_reward/btnClose"));
    game.expectText("pop_jinaodao_reward/txtGet", "领  取");
    game.tap("pop_jinaodao_reward/btnSure", 2);
    game.waitFor("pop_tips_goods_list");
    tapUntilGone(game, "pop_tips_goods_list");
    game.awaitReplies();
    // The button was tapped twice, yet a gate may be paid only once.
    EXPECT_EQ(game.server().count(M_Ebi::getReward), 1u);
    game.expectText(at(kMap, "txtChallengeNum"), "6");
    EXPECT_EQ(model<PenglaixianyuModel>().getDataCurrGateJAD().chapter.orElse(0), 2);
    EXPECT_TRUE(game.isShown(at(kMap, "pnlPoint1")));
    game.tap(at(kMap, "btnRewardBox"));
    game.waitFor("pop_jinaodao_reward");
    // For the new gate, chapter 2, the same popup is only a preview and so has no button to
    // collect with.
    EXPECT_FALSE(game.isShown("pop_jinaodao_reward/btnSure")) << "the gate is not yet cleared";
}

TEST(PenglaiIslandJourney, AStalledOrHostileFightLeavesTheNextOneFree) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setIslandStrength(player, 0.05); });
    openIsland(game);

    // A refused fight: the toast, and the guard is free again.
    game.server().refuse(M_Ebi::chanenge, SystemError::unknown);
    game.tap(at(kMap, "pnlPoint3"));
    game.waitFor(kEnemy);
    game.tap(at(kEnemy, "btnChallenge"));
    game.expectToast("未知错误");
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());

    // A reply that starts no battle, though it succeeded, frees the guard too.
    game.serve(
        [] { standin::on(M_Ebi::chanenge, [](standin::Player&, const M_Ebi::Place&) { return M_Ebi::Challenge{}; }); });
    game.wait(2);
    // The popup outlived the refusal, so the fight is tried again from it without going back to
    // the point.
    game.tap(at(kEnemy, "btnChallenge"));
    game.awaitReplies();
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());
    EXPECT_FALSE(game.isShown("sys_battle"));
}

// The island's chapter is asked for at every red-dot pass that finds it missing, so one lost reply darkens the
// island's badge only until the next pass.
TEST(PenglaiIslandJourney, AChapterLostAtTheStartIsAskedForAgainAndItsBadgeLights) {
    Game game;
    // Every chapter asked for while the game starts is lost.
    for (int lost = 0; lost < 100; ++lost) game.server().refuse(M_Ebi::getChapterData, SystemError::unknown);
    game.enter("veteran");
    game.awaitReplies();
    // Drops the refusals that were not used up; otherwise the request sent on opening the realm
    // would be lost too.
    game.server().forgetMishaps();
    const int island = redDots().idOf("sys_penglaixianyu", "btnJingAoDao");
    const size_t askedAtTheStart = game.server().count(M_Ebi::getChapterData);
    // Without at least one request at the start nothing would have been lost, and the rest of the
    // test would prove little.
    ASSERT_GE(askedAtTheStart, 1u);
    EXPECT_FALSE(redDots().isLit(island));

    // The realm's first opening runs the rule again.
    game.tap("sys_main/btnPengLai");
    game.waitFor("sys_penglaixianyu/btnJingAoDao/redDot");
    EXPECT_GT(game.server().count(M_Ebi::getChapterData), askedAtTheStart);
    EXPECT_TRUE(redDots().isLit(island));
}

TEST(PenglaiIslandJourney, ALateChapterReplyStillDrawsTheMap) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnPengLai");
    game.waitFor("sys_penglaixianyu");
    // The hub's own requests must be finished first, so that the delay set next falls on the
    // request made by opening the map.
    game.awaitReplies();
    game.server().delay(M_Ebi::getChapterData, 3);
    game.tap("sys_penglaixianyu/btnJingAoDao");
    game.waitFor(kMap);
    EXPECT_FALSE(game.isShown(at(kMap, "pnlButtomBar"))) << "nothing is drawn before the data";
    // Opens and closes the shop while the reply is under way, so the map has to draw itself even
    // though another window came and went.
    game.tap(at(kMap, "btnYueLi"));
    game.waitFor("sys_penglaixianyu_shop");
    game.tap("sys_penglaixianyu_shop/btnClose");
    // The limit of 6 leaves room for the reply that is held back for 3.
    game.waitFor(at(kMap, "pnlButtomBar"), 6);
    game.expectText(at(kMap, "txtChallengeNum"), "6");
}

}  // namespace
}  // namespace cloudstep
