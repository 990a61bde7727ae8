/*
 * Plays the three units of one window: disciples who train in slots and are guided by friends,
 * lotuses that are fed to a disciple or found in a campaign, and the steps of divine fate. A small
 * helper for each unit builds the widget paths, so a test names only the widget. Long trainings
 * and ripenings are passed by moving the game's clock, and the server's request counts show that a
 * double tap acts once. The lotus finds tie this window to the campaign: a find is kept until the
 * result windows have closed, is announced then, and leads back to the nurture.
 */
#include <gtest/gtest.h>

#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "pb/disciple.h"
#include "pb/levelgame.h"
#include "pb/nelumbo.h"
#include "standin/feature.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

// Puts the window and unit in front, so "pnlSlot1" becomes
// "sys_fairy_main/unit_fairy_xiulian/pnlSlot1". The argument may itself be a path of several
// parts.
std::string training(std::string_view widget) {
    return fmt::format("sys_fairy_main/unit_fairy_xiulian/{}", widget);
}

// Training is the unit that the window opens on, so waiting for its first slot is enough and no
// tab has to be tapped.
void openLotus(Game& game) {
    enterHomeland(game);
    game.tap("sys_xuanjing/btnXiuXing");
    game.waitFor(training("pnlSlot1"));
}

TEST(FairyJourney, PlaceADiscipleTrainAWhileStopAndSeeTheBarCountUp) {
    Game game;
    game.enter("veteran");
    openLotus(game);
    EXPECT_TRUE(game.isShown(training("pnlSlot1/pnlEmpty")));
    game.expectText(training("pnlSlot1/txtEmpty"), "放入道友");
    game.tap(training("pnlSlot1"));
    game.waitFor("sys_fairy_disciple/btnAdd");
    game.tap("sys_fairy_disciple/btnAdd", 2);
    game.waitForGone("sys_fairy_disciple");
    EXPECT_EQ(game.server().count(M_Homeland::train), 1u) << "a double tap places once";
    game.waitFor(training("pnlSlot1/pnlFull"));
    game.expectText(training("pnlSlot1/txtRewardTime"), "24:00:00后");
    EXPECT_TRUE(game.isShown(training("pnlSlot1/imageChoose")));

    // Stopped before half a minute: nothing is asked, and nothing earned.
    game.wait(2);
    game.tap(training("pnlSlot1/btnBreak"));
    game.expectToast("上仙，最少需要练功30秒才可以获得经验");
    game.waitFor(training("pnlSlot1/pnlEmpty"));

    // Trained two hours, stopped and confirmed: the result counts the bar up.
    game.tap(training("pnlSlot1"));
    game.waitFor("sys_fairy_disciple/btnAdd");
    game.tap("sys_fairy_disciple/btnAdd");
    game.waitFor(training("pnlSlot1/pnlFull"));
    // The clock jumps two hours, and the short wait gives the window time to follow. The seconds
    // that pass meanwhile stay well below a minute, so the result still reads 2 hours 0 minutes.
    game.clock().advance(2 * 3600);
    game.wait(1.5);
    EXPECT_TRUE(game.shows(training("pnlSlot1/txtSumExp"), "累积经验:"));
    game.tap(training("pnlSlot1/btnBreak"));
    game.waitFor("pop_two_btn");
    game.tap("pop_two_btn/btnRight", 2);
    game.waitFor("pop_fairy_success");
    // The early stop above sent the first request. The double tap on the confirmation may add only
    // one more, which makes two in all.
    EXPECT_EQ(game.server().count(M_Homeland::trainOver), 2u) << "one stop for each training";
    game.expectText("pop_fairy_success/txtDJNum", "2时0分");
    game.wait(2);
    game.tap("pop_fairy_success/btnSure");
    game.waitForGone("pop_fairy_success");
    game.waitFor(training("pnlSlot1/pnlEmpty"));
}

TEST(FairyJourney, AVisitorGuidesAFriendsSlotOnceAndSeesWhatItGave) {
    Game game;
    game.enter("veteran");
    visitFriendsHomeland(game, "太虚子");
    game.tap("sys_xuanjing/btnXiuXing");
    game.waitFor(training("btnDianBo"));
    EXPECT_TRUE(game.isShown(training("pnlFropiendTop")));
    game.expectText(training("txtRoleName"), "太虚子");
    EXPECT_TRUE(game.isShown(training("pnlIcon/visitedHead")));
    // A visitor gets the same window without the owner's means: neither the records of guidance
    // nor the button that stops a training.
    EXPECT_FALSE(game.isShown(training("btnRecord")));
    EXPECT_FALSE(game.isShown(training("pnlSlot1/btnBreak")));
    // The friend's free slots say they stand empty and offer no place to put anyone.
    EXPECT_TRUE(game.isShown(training("pnlSlot2/pnlEmpty")));
    game.expectText(training("pnlSlot2/txtEmpty"), "暂无道友练功");
    EXPECT_FALSE(game.isShown(training("pnlSlot2/imageAdd")));
    game.tap(training("pnlSlot2"));
    // Gives a window opened by mistake time to appear, since its absence checked at once would
    // prove nothing.
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_fairy_disciple"));
    game.tap(training("btnDianBo"), 2);
    game.waitFor("pop_fairy_point", 10);
    EXPECT_EQ(game.server().count(M_Homeland::direct), 1u) << "a double tap guides once";
    EXPECT_TRUE(game.shows("pop_fairy_point", "经过指点后功力大增"));
    game.tap("pop_fairy_point/btnSure");
    game.waitForGone("pop_fairy_point");
    game.wait(1);
    EXPECT_FALSE(game.isShown(training("btnDianBo"))) << "a slot guided once is not offered again";
}

TEST(FairyJourney, TheRecordsOfGuidanceAndTheFriendsWhoMayBeAsked) {
    Game game;
    game.enter("veteran");
    openLotus(game);
    game.tap(training("btnRecord"));
    // This test guides nobody beforehand, so the player must start with at least one record for
    // the list to show an item.
    game.waitFor("pop_fairy_dianbo/pnlItem");
    EXPECT_TRUE(game.shows("pop_fairy_dianbo", "获得经验"));
    game.tapOutside();
    game.waitForGone("pop_fairy_dianbo");

    // A training slot that may be guided offers the invitation.
    game.tap(training("pnlSlot2"));
    game.waitFor("sys_fairy_disciple/btnAdd");
    game.tap("sys_fairy_disciple/btnAdd");
    game.waitFor(training("pnlIconHuaxian"));
    game.tap(training("pnlIconHuaxian"));
    game.waitFor("pop_fairy_invite/btnInvite");
    game.tap("pop_fairy_invite/btnInvite");
    game.waitFor("pop_fairy_invite/imageYet");
    EXPECT_EQ(game.server().count(M_Homeland::inviteDirect), 1u);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// These paths exist only once the nurture unit is built, by the second entry of the top bar or by
// a jump that leads to it.
std::string nurture(std::string_view widget) {
    return fmt::format("sys_fairy_main/unit_fairy_yunyu/{}", widget);
}

TEST(LotusJourney, FeedTheRipeLotusesToADiscipleAndSeeItsBarCountUp) {
    Game game;
    game.enter("veteran");
    enterHomeland(game);
    game.tap("sys_xuanjing/btnXiuXing");
    game.waitFor("sys_fairy_main/nodeTopBar_list/imgBtn2");
    game.tap("sys_fairy_main/nodeTopBar_list/imgBtn2");
    game.expectText(nurture("txtYet"), "2");
    game.tap(nurture("btnOnceUse"));
    game.waitFor("sys_fairy_uselian/btnSure");
    // Confirming with nothing chosen must only warn. The window has to stay open, because its cell
    // is tapped next.
    game.tap("sys_fairy_uselian/btnSure");
    game.expectToast("上仙还没选择");
    game.tap("sys_fairy_uselian/btnSortCell");
    // One tap on the cell takes both ripe lotuses, hence 2 here and none left once they have been
    // fed.
    game.expectText("sys_fairy_uselian/lblNumber", "2");
    game.tap("sys_fairy_uselian/btnSure");
    game.waitFor("sys_fairy_choose/btn_get");
    game.expectText("sys_fairy_choose/txtCanGet", "3600");
    game.tap("sys_fairy_choose/btn_get", 2);
    game.waitFor("pop_yunyu_reward");
    EXPECT_EQ(game.server().count(M_Nelumbo::useLotusFlower), 1u) << "a double tap feeds once";
    EXPECT_FALSE(game.isShown("sys_fairy_uselian"));
    game.expectText("pop_yunyu_reward/txtExp", "3600");
    game.wait(1);
    game.tapOutside();
    game.waitForGone("pop_yunyu_reward");
    game.expectText(nurture("txtYet"), "0");
    // With no ripe lotus left, the button that opened the choice before must answer with a toast
    // alone.
    game.tap(nurture("btnOnceUse"));
    game.expectToast("无可服用的神莲");
}

// The nurture tab with its two ripe lotuses and one that ripens for three hours more.
void lookAtTheLotuses(Game& game) {
    enterHomeland(game);
    game.tap("sys_xuanjing/btnXiuXing");
    game.waitFor("sys_fairy_main/nodeTopBar_list/imgBtn2");
    game.tap("sys_fairy_main/nodeTopBar_list/imgBtn2");
    game.expectText(nurture("txtYet"), "2");
}

// A campaign win or sweep finds a lotus only while no other is ripening.
void waitTillTheyAreRipe(Game& game) {
    // One second beyond the three hours puts the last lotus past its time, and the count of ripe
    // ones goes from 2 to 3. The nurture has to be open, because its text is what is read here.
    game.clock().advance(3 * 3600 + 1);
    game.wait(1.1);
    game.expectText(nurture("txtYet"), "3");
}

// Needs the fairy window open, as the two helpers above leave it. A story may come up before the
// campaign shows, so the wait goes past it.
void leaveForTheCampaign(Game& game) {
    game.tap("sys_fairy_main/btnClose");
    game.waitForGone("sys_fairy_main");
    game.tap("win_botton/btnJiangHu");
    waitPastStories(game, "sys_fuben");
}

// Counts 0 while the model holds no list. Lotuses still ripening are included: a find raises this
// number by one, while the text for ripe ones stays at 3.
size_t lotusesHeld() {
    const auto& held = model<XuanJingModel>().getNelumboList();
    return held ? held->nelumboList->size() : 0;
}

TEST(LotusJourney, ALotusFoundInACampaignWinIsAnnouncedOnceItsWindowsAreDoneAndLeadsToTheNurture) {
    Game game;
    game.enter("veteran");
    lookAtTheLotuses(game);
    waitTillTheyAreRipe(game);
    const size_t before = lotusesHeld();
    leaveForTheCampaign(game);
    openChapter(game, 1);
    openLevel(game, 1);
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
    waitPastStories(game, "pop_fuben_win");
    EXPECT_FALSE(game.isShown("pop_fairy_into")) << "not over the win window";
    tapUntilGone(game, "pop_fuben_win");
    waitPastStories(game, "pop_fairy_into/btnGo");
    // Only the beginning of the time is compared, because the seconds left depend on how long the
    // fight and the windows after it took.
    EXPECT_TRUE(game.shows("pop_fairy_into/txtTime", "00:59:")) << "ripening from the find, during the fight";
    game.expectText("pop_fairy_into/txtName", "金光神莲  1级");
    game.tap("pop_fairy_into/btnGo", 2);
    game.waitFor(nurture("txtYet"));
    EXPECT_FALSE(game.isShown("pop_fairy_into"));
    EXPECT_FALSE(model<XuanJingModel>().getSaveFairyData()) << "shown once";
    // The model's list follows the server's answers, so those still on their way are awaited
    // before the lotuses are counted.
    game.awaitReplies();
    EXPECT_EQ(lotusesHeld(), before + 1) << "the lotus found ripens in the nurture";
    game.expectText(nurture("txtYet"), "3");
}

TEST(LotusJourney, ALotusFoundInASweepIsAnnouncedWhenItsResultsClose) {
    Game game;
    game.enter("veteran");
    lookAtTheLotuses(game);
    waitTillTheyAreRipe(game);
    leaveForTheCampaign(game);
    openChapter(game, 1);
    openLevel(game, 6);
    game.tap("pop_fuben_checkpoint/@连闯5次");
    game.expectText("pop_fuben_quick", "第1次");
    EXPECT_FALSE(game.isShown("pop_fairy_into")) << "not over the sweep's results";
    game.tap("pop_fuben_quick/pnlTouch");
    game.tap("pop_fuben_quick/pnlTouch");
    game.tap("pop_fuben_quick/btnClose1");
    waitPastStories(game, "pop_fairy_into/btnCancel");
    // Cancelling is the other way out of the announcement. It too must clear the saved find,
    // though it does not lead to the nurture.
    game.tap("pop_fairy_into/btnCancel");
    game.waitForGone("pop_fairy_into");
    EXPECT_FALSE(model<XuanJingModel>().getSaveFairyData());

    // One at a time: while the lotus found ripens, the next win finds none.
    tapUntilGone(game, "pop_fuben_checkpoint");
    winLevel(game, 5);
    EXPECT_FALSE(game.isShown("pop_fairy_into"));
}

// A lotus already ripe reads as done; one whose seed no row has still shows, under no name.
TEST(LotusJourney, ARipeOrUnknownFindShowsDoneAndAStalledWinStillAnnouncesIt) {
    Game game;
    game.enter("veteran");
    lookAtTheLotuses(game);
    game.server().run([] {
        // The find is pushed once the server has accepted the start of a battle, so it arrives in
        // the course of the fight. Its time lies five seconds back, which makes it read as done.
        // The seed without a row and the negative level and experience must not keep the window
        // from showing.
        standin::afterAccepted(M_LevelGame::startBattle, [](standin::Player& player) {
            player.push(M_Nelumbo::onBreed,
                        {.seedId = GoodsId(999999), .level = -3, .exp = -1, .breedTime = standin::now() - 5});
        });
    });
    leaveForTheCampaign(game);
    openChapter(game, 1);
    openLevel(game, 1);
    // Set after the level is open, so that only the start of the battle is slow. Four seconds
    // leave room for both taps to land before the answer.
    game.server().delay(M_LevelGame::startBattle, 4);
    game.tap("pop_fuben_checkpoint/btnGo", 2);
    skipBattle(game);
    EXPECT_EQ(game.server().count(M_LevelGame::startBattle), 1u) << "a double tap on a stalled server fights once";
    tapAway(game, "pop_fuben_win");
    waitPastStories(game, "pop_fairy_into/btnGo");
    game.expectText("pop_fairy_into/txtTime", "孕育完成");
    game.tap("pop_fairy_into/btnGo");
    game.waitFor(nurture("txtYet"));
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

std::string fate(std::string_view widget) {
    return fmt::format("sys_fairy_main/unit_fairy_nine/{}", widget);
}

TEST(FateJourney, TheLineupsPagesShowTheBonusAndAStepIsAskedOnce) {
    Game game;
    game.enter("veteran");
    enterHomeland(game);
    // Index 3 selects the fate unit, so no other tab has to be passed through.
    viewMgr().showUI(sys_fairy_main, {.index = 3});
    game.waitFor(fate("lblBeforeTitle"));
    EXPECT_FALSE(game.isShown(fate("btn_sLeft"))) << "the first page has no way back";
    game.expectText(fate("lblBeforeTitle"), "神缘零阶");
    game.expectText(fate("lblAfterTitle"), "神缘一阶");
    game.tap(fate("btnYuanFen"));
    game.waitFor("pop_nine_fate");
    game.tapOutside();
    game.waitForGone("pop_nine_fate");
    game.tap(fate("btnTupo"), 2);
    game.awaitReplies();
    // Whether the lineup has an active fate is left open, so both outcomes are followed: one
    // request and the success window, or none and a toast. Two requests fail in either case.
    const size_t asked = game.server().count(M_Disciple::upFateLevel);
    EXPECT_LE(asked, 1u) << "a double tap asks once, or not at all without an active fate";
    if (asked == 1) {
        game.waitFor("pop_nine_success");
        game.expectText("pop_nine_success/lblAfterTitle", "神缘一阶");
    } else {
        game.expectToast("尚未激活任何缘分");
    }
}

// Divine fate has no tab of its own: a jump opens the lotus on it, above the homeland it belongs to.
TEST(FateJourney, JumpsOpenTheLotusOnTheTabTheyNameAboveTheHomeland) {
    Game game;
    game.enter("veteran");
    ctrl<JumpCtrl>().jumpToFunction(FunctionId(760));
    game.waitFor(fate("lblBeforeTitle"));
    // The test never opened the homeland itself, so finding it shows that the jump placed it
    // there.
    EXPECT_TRUE(viewMgr().findUI("sys_xuanjing")) << "the homeland beneath";
    EXPECT_FALSE(game.isShown(training("pnlSlot1"))) << "training is not built beneath";
    // A unit is built when its tab is chosen: the training slot, absent a moment ago, appears
    // after this tap.
    game.tap("sys_fairy_main/nodeTopBar_list/imgBtn1");
    game.waitFor(training("pnlSlot1"));
    game.tap("sys_fairy_main/btnClose");
    game.waitForGone("sys_fairy_main");
    // The window was closed first, so this jump has to open it afresh on the nurture instead of
    // switching the tab of one still open.
    ctrl<JumpCtrl>().jumpToFunction(FunctionId(729));
    game.waitFor(nurture("txtYet"));
}

}  // namespace
}  // namespace cloudstep
