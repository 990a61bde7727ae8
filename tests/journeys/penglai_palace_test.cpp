#include <gtest/gtest.h>

#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_hud.h"
#include "game/battle/result_model.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/challenges/penglai/palace_rules.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/number/number_model.h"
#include "pb/errors/system.h"
#include "pb/lineup.h"
#include "pb/qinglongguan.h"
#include "pb/relation.h"
#include "standin/feature.h"
#include "standin/features/lineup.h"
#include "standin/features/number.h"
#include "standin/features/penglai_palace.h"
#include "support/game/campaign_steps.h"
#include "ui/components/spine.h"

namespace cloudstep {
namespace {

// The window's name, which is also the root of the node paths that at() builds.
constexpr std::string_view kPalace = "sys_yongchuangbiyougong";
constexpr NumberType kTries{313};

// Puts the palace's name before a path inside it, so at("btnFight") gives
// "sys_yongchuangbiyougong/btnFight".
std::string at(std::string_view path) {
    return std::string(kPalace) + "/" + std::string(path);
}

// Goes from the main screen through the hub into the palace, so the main screen must be showing.
// Replies are awaited at both windows, which leaves the fetched data in place when the caller
// starts checking. With badged set, the red dot must appear on the hub's button before the tap;
// leave it off where the badge is not what the test is about.
void openPalace(Game& game, bool badged = false) {
    game.tap("sys_main/btnPengLai");
    game.waitFor("sys_penglaixianyu");
    game.awaitReplies();
    if (badged) game.waitFor("sys_penglaixianyu/btnBiYouGong/redDot");
    game.tap("sys_penglaixianyu/btnBiYouGong");
    game.waitFor(kPalace);
    game.awaitReplies();
}

// The animation that the sword gauge on the fight button plays.
std::string gauge(Game& game) {
    // A button that is not on screen gives the same empty string as one without an effect, so a
    // test that expects "" should know by other checks that the palace is open.
    Node* button = game.find(at("btnFight"));
    if (!button) return "";
    for (Node* node : button->getChildren()) {
        // The gauge is recognised by its type, not by a name: the first direct child that is a
        // Spine is taken, and deeper nodes are not searched.
        if (auto* effect = dynamic_cast<Spine*>(node)) return std::string(effect->getAnimation());
    }
    return "";
}

// Counts the direct children of an anchor node. Zero stands both for an anchor with nobody on it
// and for one that is not found.
int figuresOn(Game& game, std::string_view anchor) {
    Node* node = game.find(at(anchor));
    return node ? static_cast<int>(node->getChildren().size()) : 0;
}

void waitForEnemies(Game& game) {
    // A figure on nodeEnemy11 is taken as the sign that the lines are drawn, and exactly one is
    // asked for. A fatal assertion in a helper returns from the helper alone, so after a timeout
    // the test is marked failed but goes on to its next line.
    ASSERT_TRUE(game.waitUntil([&] { return figuresOn(game, "nodeEnemy11") == 1; }));
}

// Follows a player from the guard's duel to the lines. Before the win pnlFirstMy is shown and
// pnlBattle hidden; after it the two have changed places, which is how the test tells the stages
// apart.
TEST(PenglaiPalaceJourney, TheFirstOpponentFallsAndThePalaceLinesOpen) {
    Game game;
    game.enter("veteran");
    // Tries at hand light the hub's button.
    openPalace(game, true);
    game.expectText(at("lblFirstEnemyName"), "太虚子");
    EXPECT_FALSE(game.isShown(at("pnlBattle")));
    EXPECT_FALSE(game.isShown(at("btnReward")));
    EXPECT_EQ(figuresOn(game, "pnlFirstMy"), 1);
    EXPECT_EQ(gauge(game), "") << "the leader's duel fills no gauge, and the button shows bare";

    // Two taps, one fight.
    game.tap(at("btnFight"), 2);
    game.waitFor("sys_battle", 10);
    // The count is exact, so a second request sent by the double tap would show here even if the
    // screen looked right.
    EXPECT_EQ(game.server().count(M_QingLongGuan::challenge), 1u);
    // The palace's battles are skipped by the systems it registered.
    EXPECT_EQ(getSkipSystemId(GAME_TYPED::PLXY_YCBYG).delayed, SystemId(1231));
    EXPECT_EQ(getSkipSystemId(GAME_TYPED::PLXY_YCBYG).instant, SystemId(1232));
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_penglaixianyu_win", 10);
    EXPECT_FALSE(game.isShown("pop_fuben_win/unit_penglaixianyu_win/lblScoreTips"));
    EXPECT_FALSE(game.isShown("pop_fuben_win/unit_penglaixianyu_win/btnPlayBack")) << "a guard fight has no replay";
    game.expectText("pop_fuben_win/unit_penglaixianyu_win/txtYueliVlaue", "200");
    tapUntilGone(game, "pop_fuben_win");

    game.waitFor(at("pnlBattle"));
    game.awaitReplies();
    // The guard fight cost one try of six: 6 - 1 = 5.
    game.expectText(at("lblChallengeNum"), "硬闯:5/6");
    EXPECT_FALSE(game.isShown(at("pnlFirstMy")));
    // A lower bound, not an exact count, because the lines can be asked for more than once, as
    // when the server pushes the palace's data.
    EXPECT_GE(game.server().count(M_QingLongGuan::getPlayerDiscInfo), 1u);
    EXPECT_EQ(figuresOn(game, "nodeEnemy11"), 1) << "the players stand in their lines";
    EXPECT_EQ(figuresOn(game, "nodeEnemy55"), 0) << "the fifth player holds no fifth line";
    EXPECT_EQ(figuresOn(game, "nodeMy1"), 1);
    // The bar shows the boss's remaining health, which is still full because no line has been
    // fought yet.
    game.expectText(at("imgLoadingBar/lbl"), "100%");
    EXPECT_EQ(gauge(game), "effect_1") << "the lines' gauge starts empty";

    // A line's enemies, and a look at one player's lineup.
    game.tap(at("pnlEnemyTeam1"));
    game.waitFor("pop_yongchuangbiyougong_situation");
    EXPECT_EQ(game.findAll("pop_yongchuangbiyougong_situation/pnlCell").size(), 4u) << "the fourth player is not there";
    // "#1" picks the first matching node, counted from 1, and the final 2 taps it twice. The
    // single lineup request counted below shows that the second tap asked for nothing.
    game.tap("pop_yongchuangbiyougong_situation/btnGet#1", 2);
    game.waitFor("pop_friend_lineup");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Relation::reqPlayerLineupShow), 1u);
}

// Checks the losing side of the guard fight: the campaign's own defeat popup appears, and the
// palace goes back to its first stage with a try gone.
TEST(PenglaiPalaceJourney, ALostFirstFightEndsInTheCampaignsDefeatAndThePalaceStaysAsItWas) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Gives the guard enough strength to beat the player's leader. It is set before the palace
    // opens and before the fight is asked for.
    game.serve([&] { standin::setPalaceOpponentStrength(player, 60); });
    openPalace(game);
    game.tap(at("btnFight"));
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor("pop_fuben_failure/unit_fuben_failure", 10);
    tapUntilGone(game, "pop_fuben_failure");
    game.waitFor(at("pnlFirstMy"));
    EXPECT_FALSE(game.isShown(at("pnlBattle")));
    EXPECT_FALSE(game.isShown(at("pnlSwallow")));
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kTries), 5) << "a lost fight spends its try";
    // The battle flag has to come down however a fight ends. The tests below read it after
    // refusals, empty replies and a closed window too, as the sign that another fight can start.
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());
}

TEST(PenglaiPalaceJourney, ATryPlaysTheDuelsThenTheBossAndItsDamageRewardsAreClaimed) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // The number is the boss's health in hundredths of a percent: 10000 is 100%, and the 1000 of
    // the next test is 10%.
    game.serve([&] { standin::enterPalaceLines(player, 10000); });
    openPalace(game);
    waitForEnemies(game);

    game.tap(at("btnFight"));
    // Looked at right after the tap, with no wait between, because the cover has to be up before a
    // second tap could land.
    EXPECT_TRUE(game.isShown(at("pnlSwallow"))) << "taps are kept off while the duels play";
    // A pause long enough for the first duel and too short for the rest. The gauge starts at
    // effect_1, moves to effect_2 after the first duel and reaches effect_5 when the boss joins,
    // so a change to the duels' pace would need a new pause here.
    game.wait(1.8);
    EXPECT_EQ(gauge(game), "effect_2") << "the first duel is over";
    EXPECT_FALSE(game.canTap(at("btnFight"))) << "no second fight while the duels play";
    EXPECT_TRUE(game.waitUntil([&] { return gauge(game) == "effect_5"; }, 8)) << "the boss enters the fight";
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_penglaixianyu_win/pnlBiYouGong", 10);
    // The damage is not a fixed number, so the expected texts are worked out from the fight's own
    // saved result. It can be read once the win popup is up. It is held by reference and used
    // again after the popup has closed.
    const auto& fought = *model<ResultModel>().getSaveData().as<palace::PalaceFight>();
    // State 2 is a palace whose lines are still being fought; the test of the fallen boss expects
    // 3.
    EXPECT_EQ(fought.state, 2);
    const std::string taken = palace::percentText(fought.reply.curHPRatio.orElse(0));
    game.expectText("pop_fuben_win/unit_penglaixianyu_win/lblBossPersents1/lbl", taken);
    game.expectText("pop_fuben_win/unit_penglaixianyu_win/txtReward", "本次伤害");
    EXPECT_TRUE(game.isShown("pop_fuben_win/unit_penglaixianyu_win/btnPlayBack"));
    tapUntilGone(game, "pop_fuben_win");

    game.waitFor(at("pnlBattle"));
    game.awaitReplies();
    EXPECT_FALSE(game.isShown(at("pnlSwallow")));
    EXPECT_EQ(gauge(game), "effect_1");
    game.expectText(at("lblChallengeNum"), "硬闯:5/6");
    // Despite its name, curHPRatio is the share that this fight took off, in hundredths of a
    // percent. If it were 2550, then 10000 - 2550 = 7450 would be left, and the whole-number
    // division by 100 would make the label "74%".
    const std::int64_t left = 10000 - fought.reply.curHPRatio.orElse(0);
    game.expectText(at("imgLoadingBar/lbl"), fmt::format("{}%", left / 100));
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());

    // The first rewards are reached; one is claimed by itself, the rest all at once.
    game.server().delay(M_QingLongGuan::getRewardInfo, 1.5);
    game.tap(at("btnReward"), 2);
    game.waitFor("pop_yongchuangbiyougong_reward");
    game.awaitReplies();
    EXPECT_FALSE(game.isShown("pop_yongchuangbiyougong_reward2")) << "one popup for a double tap on a slow server";
    game.expectText("pop_yongchuangbiyougong_reward/pnlCell#1/lblPercent", "10%");
    EXPECT_TRUE(game.isShown("pop_yongchuangbiyougong_reward/btnAutoGet"));
    EXPECT_TRUE(game.isShown(at("btnReward/redDot"))) << "a reached reward lights its button";
    // Tapped twice for the same reason as the other buttons here: the server must see a single
    // reqReward.
    game.tap("pop_yongchuangbiyougong_reward/pnlCell#1/btnGet", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_QingLongGuan::reqReward), 1u);
    tapUntilGone(game, "pop_tips_goods_list");
    // The list is sorted again after a claim. The 10% row goes to the end, so the 20% row is now
    // the first.
    game.expectText("pop_yongchuangbiyougong_reward/pnlCell#1/lblPercent", "20%");
    // Scrolls down to the end of the list, where the claimed row has gone. It is then looked up by
    // its text, "@10%", because its number changed with the sorting.
    game.drag("pop_yongchuangbiyougong_reward/pnlList", {0, 700});
    EXPECT_TRUE(game.isShown("pop_yongchuangbiyougong_reward/pnlCell@10%/imgRewarded")) << "a claimed row goes last";
    EXPECT_FALSE(game.isShown("pop_yongchuangbiyougong_reward/pnlCell@10%/btnGet"));
    game.tap("pop_yongchuangbiyougong_reward/btnAutoGet");
    // Claiming the rest closes the reward popup without a tap, and the list of goods received is
    // what remains to be dismissed.
    game.waitForGone("pop_yongchuangbiyougong_reward");
    tapUntilGone(game, "pop_tips_goods_list");
    game.awaitReplies();
    EXPECT_FALSE(game.isShown(at("btnReward/redDot")));
}

// Checks the order of events at a clear: the server's push changes the model while the battle is
// still on, but the palace shows its cleared look after the win popup has been dismissed.
TEST(PenglaiPalaceJourney, TheBlowThatFellsTheBossClearsThePalaceOnceTheBattleIsOver) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // The boss is left with 1000, or 10%, which one fight is enough to finish.
    game.serve([&] { standin::enterPalaceLines(player, 1000); });
    openPalace(game);
    waitForEnemies(game);
    game.tap(at("btnFight"));
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor("pop_fuben_win", 10);
    EXPECT_EQ(ctrl<PenglaixianyuCtrl>().getModel().getData_biYouGong()->state.orElse(0), 3)
        << "pushed before the reply";
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor("pop_baigujiguandong_levelpass", 5);
    // The 1 in the text is the number of attacks that the boss took; this test makes a single one.
    game.expectText("pop_baigujiguandong_levelpass/lblAppraise", "攻击1次击败通天教主，通关评价:");
    EXPECT_TRUE(game.isShown("pop_baigujiguandong_levelpass/nodeItem1")) << "what the last fight paid";
    // The palace behind the popup now shows its appraisal in place of the lines and the fight
    // button. The reward button stays, since rewards can still be claimed after the clear.
    game.waitFor(at("lblAppraise"));
    EXPECT_FALSE(game.isShown(at("btnFight")));
    EXPECT_FALSE(game.isShown(at("pnlBattle")));
    EXPECT_TRUE(game.isShown(at("btnReward")));
    // Read a second time, because the fight's reply comes after the push and must not set the
    // state back from 3.
    EXPECT_EQ(ctrl<PenglaixianyuCtrl>().getModel().getData_biYouGong()->state.orElse(0), 3);
}

// Takes three fights that come to nothing, one after the other in the same game. An attempt that
// left the cover or the battle flag behind would therefore spoil the next one as well as fail its
// own checks.
TEST(PenglaiPalaceJourney, ARefusedStalledOrEmptyFightLeavesThePalaceFree) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::enterPalaceLines(player, 10000); });
    openPalace(game);

    game.server().refuse(M_QingLongGuan::challenge, SystemError::unknown);
    game.tap(at("btnFight"));
    game.expectToast("未知错误");
    EXPECT_FALSE(game.isShown(at("pnlSwallow")));
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());

    // A reply without a battle lets the next fight start.
    game.serve(
        [] { standin::on(M_QingLongGuan::challenge, [](standin::Player&) { return M_QingLongGuan::Challenge{}; }); });
    game.tap(at("btnFight"));
    // That nothing happens can be judged only after some time. The wait gives the duels and a
    // battle the chance to show, if the empty reply had started them.
    game.wait(6);
    EXPECT_FALSE(game.isShown("sys_battle"));
    EXPECT_FALSE(game.isShown(at("pnlSwallow")));
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());

    // With no tries the buy popup opens and nothing is sent.
    const std::size_t sent = game.server().count(M_QingLongGuan::challenge);
    // Spends whatever is left, so the test need not know how many tries the earlier attempts cost.
    game.serve([&] { standin::useTries(player, kTries, standin::triesLeft(player, kTries)); });
    // The client decides between the popup and a request by its own count. Tapping before the new
    // count has arrived would send a fight.
    game.waitUntil([] { return model<NumberModel>().getCurCountByType(kTries) == 0; });
    game.tap(at("btnFight"));
    game.waitFor("pop_challenge_buy");
    EXPECT_EQ(game.server().count(M_QingLongGuan::challenge), sent);
    game.tap("pop_challenge_buy/btnSure");
    game.waitForGone("pop_challenge_buy");
    // One try was bought on top of none: 0 + 1 = 1 of 6.
    game.expectText(at("lblChallengeNum"), "硬闯:1/6");
}

// Lines, columns and duels that no palace has are left out; a fight that empties the boss without clearing the
// palace frees the screen once its battle is over.
TEST(PenglaiPalaceJourney, AHostileReplyDrawsWhatItCanAndFreesThePalace) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::enterPalaceLines(player, 10000);
        // The extra player stands in column 9 and has rows 0 and 2. Should he be drawn at all, it
        // must not be in place of the true enemy on nodeEnemy11, for which waitForEnemies looks
        // below.
        standin::palaceOf(player).playerInfo.edit().push_back(
            {.roleId = RoleId(900001), .colum = 9, .lineup = {{.row = 0}, {.row = 2}}});
        // Begins with a true fight's reply and spoils two fields of it, so that the battle itself
        // can still be played and won. The seven bouts are copies of one another, each with a ret
        // of 3 and a bout of 99.
        standin::on(M_QingLongGuan::challenge, [&](standin::Player& who) {
            M_QingLongGuan::Challenge reply = standin::fightPalaceBoss(who);
            reply.enemyHPRatio = -5;
            reply.boutData = std::vector<M_QingLongGuan::Bout>(7, {.ret = 3, .bout = 99});
            return reply;
        });
    });
    openPalace(game);
    waitForEnemies(game);
    game.tap(at("btnFight"));
    game.waitFor("sys_battle", 15);
    skipBattle(game);
    game.waitFor("pop_fuben_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(at("pnlBattle"));
    EXPECT_FALSE(game.isShown(at("pnlSwallow")));
    // The flag is a negative: true means that the bottom bar is switched off, so false is the
    // wanted end.
    EXPECT_FALSE(model<FubenModel>().getIsNoEnableMinBtn()) << "the bottom bar answers again";
    // The reply's -5 must be shown as an empty bar and not as a negative percentage.
    game.expectText(at("imgLoadingBar/lbl"), "0%");
}

// The duels keep taps off and the back key asks whether to leave the game; closed while they play all the same, the
// palace takes them with it and lets the next fight start.
TEST(PenglaiPalaceJourney, APalaceClosedDuringItsDuelsLetsTheNextFightStart) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::enterPalaceLines(player, 10000); });
    openPalace(game);
    waitForEnemies(game);
    game.tap(at("btnFight"));
    // Stops in the middle of the duels; the first is over at about 1.8, as the test of a full try
    // shows.
    game.wait(1);
    game.pressBack();
    game.waitFor("pop_detainment_main");
    game.tap("pop_detainment_main/btnClose");
    // Closed through the view manager, because the duels' cover keeps a tap from doing it.
    viewMgr().closeUI(kPalace);
    game.waitForGone(kPalace);
    // Waits out the time the duels would have taken, so that a battle still scheduled by the
    // closed window would have opened by now.
    game.wait(6);
    EXPECT_FALSE(game.isShown("sys_battle"));
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());
    EXPECT_FALSE(model<FubenModel>().getIsNoEnableMinBtn()) << "the bottom bar answers again";

    // The hub is still there underneath, so the palace can be opened anew. A complete start of a
    // fight is the real proof that nothing was left behind.
    game.tap("sys_penglaixianyu/btnBiYouGong");
    waitForEnemies(game);
    game.tap(at("btnFight"));
    game.waitFor("sys_battle", 15);
}

// The lines asked for twice while the server stalls are drawn once, from the latest answer.
TEST(PenglaiPalaceJourney, StalledLineRepliesDrawTheLinesOnce) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::enterPalaceLines(player, 10000); });
    game.tap("sys_main/btnPengLai");
    game.waitFor("sys_penglaixianyu");
    game.awaitReplies();
    game.server().delay(M_QingLongGuan::getPlayerDiscInfo, 2);
    game.tap("sys_penglaixianyu/btnBiYouGong");
    game.waitFor(kPalace);
    // The push makes the palace ask for its lines again while the first answer is still held back.
    game.serve([&] { player.push(M_QingLongGuan::synData, standin::palaceOf(player)); });
    // Longer than both delayed answers together, 2 + 2 = 4, so both have come even if they were
    // answered one after the other.
    game.wait(5);
    EXPECT_EQ(game.server().count(M_QingLongGuan::getPlayerDiscInfo), 2u);
    // Were the figures added at each answer without clearing the earlier ones, there would be two
    // here.
    EXPECT_EQ(figuresOn(game, "nodeEnemy11"), 1);
    EXPECT_EQ(figuresOn(game, "nodeMy1"), 1);
}

// A push of the lines while the duels play redraws the palace; the battle still starts and frees the taps.
TEST(PenglaiPalaceJourney, APushDuringTheDuelsRedrawsThePalaceAndTheBattleStillStarts) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::enterPalaceLines(player, 10000); });
    openPalace(game);
    waitForEnemies(game);
    game.tap(at("btnFight"));
    game.wait(1);
    game.serve([&] { player.push(M_QingLongGuan::synData, standin::palaceOf(player)); });
    game.wait(0.5);
    // The cover goes with the redraw, before the battle opens; in an undisturbed fight it stays
    // while the duels play.
    EXPECT_FALSE(game.isShown(at("pnlSwallow")));
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor("pop_fuben_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(at("pnlBattle"));
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

using Numbers = std::vector<std::int64_t>;
constexpr std::string_view kEditor = "pop_yongchuangbiyougong_embattle";

// Lists the grid held by each position, in order. In {2, 3, 1, 4, 5, 6, 7} position 1 holds grid 2
// and position 3 holds grid 1, the leader's.
Numbers gridsOf(const BattleOrder& order) {
    Numbers grids;
    for (const auto& entry : order) grids.push_back(entry.idx.value());
    return grids;
}

// Drags a row by whole rows of 108 units. Downwards is negative, so from row 1 to row 3 the offset
// is (1 - 3) * 108 = -216. The part chooses between the disciples' handles and those of their
// xinfa. Replies are awaited, so the caller can compare the server's order straight away.
void dragRows(Game& game, int from, int to, std::string_view part = "pnlGood") {
    game.drag(fmt::format("{}/{}#{}", kEditor, part, from), {0, static_cast<float>(from - to) * 108}, 0.6);
    game.awaitReplies();
}

// The look that the palace gives the disciple of a line, as the order now stands.
SpineId lineLook(int line) {
    // Follows the chain from the order to a line's grid, to the disciple's item in the bag and to
    // its model. Lines count from 1, hence the subtraction. The line must have a grid with a
    // disciple, because the results are used without a check.
    const auto grids = palace::lineGrids(model<LineupModel>().order());
    const LineupGrid* grid = model<LineupModel>().getDiscipleDataFormIndex(*grids[static_cast<std::size_t>(line - 1)]);
    return SpineId(getModelIdByGoodsId(model<BagModel>().item(grid->discItemId).goodsId));
}

// Runs through the editor's operations in one sitting, so each step starts from the order that the
// one before it left.
TEST(PenglaiPalaceJourney, TheEditorLeavesTheLeaderInItsPlaceAndThePalaceRedrawsWhenItCloses) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::enterPalaceLines(player, 10000); });
    openPalace(game);
    waitForEnemies(game);
    // The numbers below hold for this starting order alone, so the test stops here if the player's
    // lineup is ever changed.
    ASSERT_EQ(gridsOf(model<LineupModel>().order()), (Numbers{2, 3, 1, 4, 5, 6, 7}));

    game.tap(at("btnBuZhen"));
    game.waitFor(kEditor);
    // Seven positions less the leader's give six rows. Rows 1 and 2 are positions 1 and 2, and
    // rows 3 to 6 are positions 4 to 7.
    EXPECT_EQ(game.findAll(fmt::format("{}/pnlEmbattle", kEditor)).size(), 6u) << "six rows: the leader has none";
    EXPECT_TRUE(game.isShown(fmt::format("{}/pnlEmbattle#6/imgYuan", kEditor)));

    // Row 3 stands for position 4, past the leader at 3.
    dragRows(game, 2, 3);
    const auto moves = game.server().received(M_Lineup::swapOrder);
    ASSERT_EQ(moves.size(), 1u);
    // The request speaks of positions, not rows: the drag from row 2 to row 3 is sent as 2 and 4.
    EXPECT_EQ(moves[0].srcIdx.orElse(BattlePosition{}).value(), 2);
    EXPECT_EQ(moves[0].dstIdx.orElse(BattlePosition{}).value(), 4);
    EXPECT_TRUE(moves[0].ignoreLeader.orElse(false));
    // Positions 2 and 4 have traded grids 3 and 4, while grid 1 stays at position 3. The client's
    // order and the server's are both compared with it, since either could be right without the
    // other.
    const Numbers moved{2, 4, 1, 3, 5, 6, 7};
    EXPECT_EQ(gridsOf(model<LineupModel>().order()), moved);
    EXPECT_EQ(gridsOf(standin::lineupOf(player).embtlOrder), moved);

    // A xinfa moved past the leader is exchanged between the positions its rows stand for.
    game.wait(2);
    dragRows(game, 2, 3, "pnlXinfa");
    const auto exchanges = game.server().received(M_Lineup::swapXinFa);
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].srcIdx.orElse(BattlePosition{}).value(), 2);
    EXPECT_EQ(exchanges[0].dstIdx.orElse(BattlePosition{}).value(), 4);
    EXPECT_TRUE(exchanges[0].ignoreLeader.orElse(false));

    // A refused drop gives the order back.
    game.wait(2);
    game.server().refuse(M_Lineup::swapOrder, SystemError::unknown);
    dragRows(game, 1, 2);
    game.expectToast("未知错误");
    // Compared with the order after the first drop and not with the starting one: the refusal
    // undoes its own drop and nothing earlier.
    EXPECT_EQ(gridsOf(model<LineupModel>().order()), moved);

    // The empty aid row, the sixth, stands for position 7: the picker fills the grid that position names.
    ASSERT_FALSE(*model<LineupModel>().gridAt(LineupPlace(7))->discItemId);
    game.tap(fmt::format("{}/pnlAdd", kEditor));
    game.waitFor("pop_lineup_add");
    game.tap("pop_lineup_add/imgBG@铁罗汉/btnAdd");
    game.waitFor(fmt::format("{}/pnlEmbattle#6/itemNode", kEditor));
    EXPECT_TRUE(*model<LineupModel>().gridAt(LineupPlace(7))->discItemId);

    // An enemy of a line, tapped, shows its strength.
    game.tap(fmt::format("{}/pnlGoodsItem1#1", kEditor));
    game.waitFor(fmt::format("{}/pnlEnemyDetailed", kEditor));
    EXPECT_FALSE(game.textOf(fmt::format("{}/pnlEnemyDetailed/lbl1/lblNum", kEditor)).empty());

    game.tap(fmt::format("{}/btnSure", kEditor));
    game.waitForGone(kEditor);
    // Read after the editor has closed, since that is when the palace redraws its own figures.
    Node* figure = game.find(at("nodeMy2"))->getChildren().at(0);
    EXPECT_EQ(dynamic_cast<Spine&>(*figure).getId(), lineLook(2)) << "line 2 now holds grid 4's disciple";
}

// Lists the xinfa type at each position, in the same order as gridsOf, so the two lists can be
// read side by side.
Numbers xinfaOf(const BattleOrder& order) {
    Numbers types;
    for (const auto& entry : order) types.push_back(entry.xinfaType);
    return types;
}

// A drop trades only the rows where it began and ended, however many the finger passed, on the server too; and so does
// a xinfa's, in one request.
TEST(PenglaiPalaceJourney, ADropExchangesOnlyItsTwoRowsWhateverRowsTheDragPassed) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::enterPalaceLines(player, 10000); });
    openPalace(game);
    waitForEnemies(game);
    ASSERT_EQ(gridsOf(model<LineupModel>().order()), (Numbers{2, 3, 1, 4, 5, 6, 7}));
    ASSERT_EQ(xinfaOf(model<LineupModel>().order()), (Numbers{2, 0, 1, 3, 0, 0, 0}));
    game.tap(at("btnBuZhen"));
    game.waitFor(kEditor);

    // Rows 1 and 3 stand for positions 1 and 4, past the leader at 3, who stays there.
    dragRows(game, 1, 3);
    // Positions 1 and 4 have traded grids 2 and 4. Trading with each row on the way would have
    // given {3, 4, 1, 2, 5, 6, 7}, so the result tells the two ways apart.
    const Numbers exchanged{4, 3, 1, 2, 5, 6, 7};
    EXPECT_EQ(gridsOf(model<LineupModel>().order()), exchanged);
    EXPECT_EQ(gridsOf(standin::lineupOf(player).embtlOrder), exchanged);
    // The number of requests is left open here, but whichever are sent must leave the leader out
    // of the exchange.
    for (const auto& move : game.server().received(M_Lineup::swapOrder)) EXPECT_TRUE(move.ignoreLeader.orElse(false));

    game.wait(2);
    dragRows(game, 1, 3, "pnlXinfa");
    const auto exchanges = game.server().received(M_Lineup::swapXinFa);
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].srcIdx.orElse(BattlePosition{}).value(), 1);
    EXPECT_EQ(exchanges[0].dstIdx.orElse(BattlePosition{}).value(), 4);
    // Equal to the starting list, because there were two exchanges. The disciples' drop carried
    // their xinfa along and gave {3, 0, 1, 2, 0, 0, 0}, and this drag between positions 1 and 4
    // turned it back.
    const Numbers xinfa{2, 0, 1, 3, 0, 0, 0};
    EXPECT_EQ(xinfaOf(model<LineupModel>().order()), xinfa);
    EXPECT_EQ(xinfaOf(standin::lineupOf(player).embtlOrder), xinfa);
}

}  // namespace
}  // namespace cloudstep
