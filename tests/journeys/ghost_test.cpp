/*
 * Plays the evening ghost event from login to close against an in-process server, tapping widgets
 * by path and reading back their texts, the models and the red dots. Each test builds its own
 * Game, sets the time of day before entering as the same player, and then moves the clock or bends
 * the server's answers to reach the case it wants. The hour decides what there is to play: a
 * preview before eight, a floating countdown button that opens the list of ghosts until nine, and
 * only the spectrum outside those times. Several steps tap twice at once, to hold that one action
 * gives one screen, one fight or one reward.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "game/base/battle_guard.h"
#include "game/homeland/ghost/ghost_ctrl.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "pb/errors/homeland.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/layer_taps.h"
#include "support/game/shapes.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The ghosts come out at eight in the evening.
void at(Game& game, double hour) {
    // Rounded, not cut: a product such as 20.995 * 3600 may fall a hair below its whole number of
    // seconds, and a plain cast would lose one.
    const auto seconds = static_cast<int>(std::lround(hour * 3600));
    // 20.995 gives 75582 seconds, which splits into 20:59:42.
    game.clock().setTimeOfDay(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

GhostModel& ghosts() {
    return model<GhostModel>();
}

// Begins at 19:54, six minutes before the ghosts. Only the leading part of each clock text is
// given, as the seconds run on while the test waits.
TEST(GhostJourney, ThePreviewCountsDownAndTheGhostsComeWithTheirButton) {
    Game game;
    at(game, 19.9);
    game.enter("veteran");
    EXPECT_TRUE(ghosts().isGhostPreview());
    game.expectText("sys_main/btnGhost1", "00:0");
    EXPECT_FALSE(game.isShown("pop_ghost_countdown/btn"));
    // From 19:54:00 this lands on 20:00:30, so 59 and a half minutes are left until nine.
    game.clock().advance(6.5 * 60);
    game.waitFor("pop_ghost_countdown/btn", 5);
    game.expectText("pop_ghost_countdown/lblTime", "00:59:");
    EXPECT_TRUE(ghosts().isOpenGhost());
    EXPECT_TRUE(redDots().isLit(redDots().idOf("pop_ghost_countdown", "btn"))) << "tries are left";
    game.waitForGone("sys_main/btnGhost1", 3);
}

// Follows one ghost all the way round: countdown, list, visited homeland, line-up, battle, and
// back by the same screens. The tries read 0/5 before the fight and 1/5 after it, both on the win
// popup and in the homeland.
TEST(GhostJourney, ASlotLeadsToItsHomelandWhereTheGhostIsFoughtWithoutSkipAndWon) {
    Game game;
    at(game, 20.1);
    game.enter("veteran");
    game.tap("pop_ghost_countdown/btn");
    game.waitFor("sys_ghost_main/pnlItem1");
    EXPECT_FALSE(game.isShown("pop_ghost_countdown/btn")) << "hidden over its own screen";
    game.expectText("sys_ghost_main/pnlItem1/txtName", "太虚子");
    game.expectText("sys_ghost_main/txtNumber", "驱灵次数0/5");
    game.tap("sys_ghost_main/pnlItem1", 2);
    game.waitFor("sys_xuanjing/ghost1");
    EXPECT_TRUE(model<XuanJingModel>().getSpecialMode());
    EXPECT_TRUE(game.isShown("sys_xuanjing/pnlMain")) << "the ghost panel over the visited homeland";
    EXPECT_FALSE(game.isShown("sys_xuanjing/btnMyself"));
    game.tap("sys_xuanjing/ghost1");
    game.tap("pop_argue_embattle/btnSure", 2);
    game.waitFor("sys_battle");
    // A missing button proves little on the battle's first frame, so the screen gets a second to
    // settle before the check.
    game.wait(1);
    EXPECT_FALSE(game.isShown("sys_battle/btnSkip")) << "a ghost fight is watched to its end";
    // With no skip the fight plays in full, hence the long limit.
    game.waitFor("pop_fuben_win/txtNum", 90);
    game.expectText("pop_fuben_win/txtNum", "驱灵次数1/5");
    EXPECT_EQ(ghosts().getSaveData().size(), 2U);
    tapAway(game, "pop_fuben_win");
    game.waitFor("sys_xuanjing/pnlMain", 30);
    EXPECT_FALSE(game.isShown("sys_xuanjing/ghost2")) << "the ghost is driven off";
    game.expectText("sys_xuanjing/txtNumber", "驱灵次数1/5");
    // Back returns to the ghost list, not to the main screen, and it must also end the special
    // mode that the visit began.
    game.tap("sys_xuanjing/btnBack");
    game.waitFor("sys_ghost_main/pnlItem1/imgState");
    EXPECT_FALSE(model<XuanJingModel>().getSpecialMode());
}

TEST(GhostJourney, TheCountdownMovesOnlyOnceDraggedFiftyPointsAndOpensOnceForADoubleTap) {
    Game game;
    at(game, 20.1);
    game.enter("veteran");
    // The reference is held through the whole test, so the same button has to outlive the opening
    // and closing of the ghost screen.
    auto& button = dynamic_cast<Widget&>(game.waitFor("pop_ghost_countdown/btn"));
    const Vec2 home = button.getPosition();
    game.drag("pop_ghost_countdown/btn", {0, 80});
    game.wait(0.5);
    // Dragged by 80, it need only pass 40, which leaves room for the part of the way that does not
    // move it.
    EXPECT_GT(button.getPositionY(), home.y + 40) << "it follows the finger";
    EXPECT_FALSE(game.isShown("sys_ghost_main")) << "a drag is no tap";
    const Vec2 dropped = button.getPosition();
    // Forty on each axis is about 56.6 along the diagonal, so this passes only while the fifty
    // points are not measured as a straight-line distance.
    game.drag("pop_ghost_countdown/btn", {40, -40});
    game.waitFor("sys_ghost_main/pnlItem1");
    EXPECT_EQ(button.getPosition(), dropped) << "short of fifty points it stays and counts as a tap";
    game.tap("sys_ghost_main/btnClose");
    game.waitForGone("sys_ghost_main");
    game.tap("pop_ghost_countdown/btn", 2);
    game.waitFor("sys_ghost_main/pnlItem1");
    game.tap("sys_ghost_main/btnClose");
    game.waitForGone("sys_ghost_main");
    // Had the double tap opened two screens, the single close would have left one of them over the
    // main screen.
    EXPECT_TRUE(game.isShown("sys_main")) << "one screen was opened, and its close comes home";
}

// What of the main screen and its bars the countdown takes the taps of.
std::vector<std::string> takenByTheCountdown() {
    // The main screen is checked together with the shown windows of type NEED, since a button of
    // either could lie under the countdown.
    std::vector<const Node*> shown{viewMgr().findShowUI("sys_main")};
    for (const ViewBase* bar : viewMgr().shownWindows()) {
        if (bar->row()->wtype == VC::NEED) shown.push_back(bar);
    }
    std::vector<std::string> taken;
    for (const std::string& fault : layerTapFaults(shown)) {
        // Other overlaps are left out here. The ending is tied to the wording of layerTapFaults:
        // under another wording nothing would match and the list would stay empty.
        if (fault.ends_with("goes to pop_ghost_countdown/btn")) taken.push_back(fault);
    }
    return taken;
}

// Where it rests the countdown lies over none of the main screen's buttons, on any shape, and with either drawer of
// the dock open.
TEST(GhostJourney, TheCountdownRestsClearOfTheMainScreensButtonsOnEveryShape) {
    forEachShape([&](Game& game) {
        at(game, 20.1);
        game.enter("veteran");
        game.waitFor("pop_ghost_countdown/btn");
        game.wait(1);
        EXPECT_THAT(takenByTheCountdown(), testing::IsEmpty()) << "at rest";
        game.tap("sys_main/btnGengDuo");
        game.wait(0.5);
        // Asserted, because an empty list proves nothing about a drawer that did not open. A
        // failure here returns from the lambda, not from the test.
        ASSERT_TRUE(game.isShown("sys_main/pnlMore"));
        EXPECT_THAT(takenByTheCountdown(), testing::IsEmpty()) << "with the more panel open";
        game.tap("sys_main/btnYangCheng");
        game.wait(0.5);
        ASSERT_TRUE(game.isShown("sys_main/pnlYangcheng"));
        EXPECT_THAT(takenByTheCountdown(), testing::IsEmpty()) << "with the cultivation panel open";
    });
}

TEST(GhostJourney, ADrivenOffGhostOnlySaysSo) {
    Game game;
    at(game, 20.1);
    game.enter("veteran");
    game.server().run([] {
        // Replaces the server's answer before the screen is opened, so that the list is filled
        // from this data alone.
        standin::on(M_ZhuoGui::getGhostData, [](standin::Player&) {
            // An end ten minutes ahead keeps the event running for the screen.
            M_ZhuoGui::GhostData data{.eTime = standin::now() + 600};
            // The one ghost has idx 3 and must fill the third slot while the first stays hidden.
            // Its name carries markup that has to appear letter for letter.
            data.ghosts.push_back(
                {.idx = 3, .roleId = RoleId(900003), .nickname = "<b>鬼</b>", .quality = 9, .flag = 2});
            return data;
        });
    });
    viewMgr().showUI(sys_ghost_main, {});
    game.expectText("sys_ghost_main/pnlItem3/txtName", "<b>鬼</b>");
    EXPECT_FALSE(game.isShown("sys_ghost_main/pnlItem1"));
    game.tap("sys_ghost_main/pnlItem3");
    game.expectToast("该邪灵已被驱逐");
    EXPECT_FALSE(model<XuanJingModel>().getSpecialMode());
}

TEST(GhostJourney, AFightAfterTheGhostsWentIsRefusedAndTheGuardComesDown) {
    Game game;
    at(game, 20.1);
    game.enter("veteran");
    game.tap("pop_ghost_countdown/btn");
    game.tap("sys_ghost_main/pnlItem2");
    game.waitFor("sys_xuanjing/ghost1");
    game.tap("sys_xuanjing/ghost1");
    // Set only once the ghost has been reached, so the refusal meets the start of the fight and
    // nothing before it.
    game.server().refuse(M_ZhuoGui::startBattle, HomelandError::notBeginGhost);
    game.tap("pop_argue_embattle/btnSure");
    game.expectToast("捉鬼尚未开始");
    // The refused fight must not leave the game believing that it is in a battle.
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

TEST(GhostJourney, TheCountdownGoesAtTheEndAndAPushAfterItChangesNothing) {
    Game game;
    at(game, 20.995);
    standin::Player& player = game.enter("veteran");
    game.waitFor("pop_ghost_countdown/btn");
    viewMgr().showUI(sys_ghost_main, {});
    game.waitFor("sys_ghost_main/pnlItem1");
    // From 20:59:42 this passes nine by twelve seconds while the ghost screen is open.
    game.clock().advance(30);
    game.waitFor("sys_ghost_main/txtNo", 5);
    game.expectText("sys_ghost_main/txtNo", "活动已结束");
    // Looks for the window itself, not just whether it is visible: the countdown has to be
    // removed, not hidden.
    EXPECT_FALSE(viewMgr().findPermanentUI(pop_ghost_countdown.name));
    M_Homeland::ZhuoGuiData late{.idx = 1, .flag = 1};
    late.monsters.edit();
    game.serve([&] { player.push(M_ZhuoGui::synMonsterInfo, late); });
    // Gives the push time to arrive and be handled; checked at once, the slots would be absent
    // whatever it did.
    game.wait(1);
    EXPECT_FALSE(game.isShown("sys_ghost_main/pnlItem1")) << "the slots stay away once the day is over";
    EXPECT_FALSE(viewMgr().findPermanentUI(pop_ghost_countdown.name));
}

TEST(GhostJourney, AStalledFightAnswersOnceForADoubleTap) {
    Game game;
    at(game, 20.1);
    game.enter("veteran");
    game.tap("pop_ghost_countdown/btn");
    game.tap("sys_ghost_main/pnlItem1");
    game.tap("sys_xuanjing/ghost1");
    // The reply takes four seconds, so the second tap falls while the first request is still
    // unanswered.
    game.server().delay(M_ZhuoGui::startBattle, 4);
    game.tap("pop_argue_embattle/btnSure", 2);
    game.waitFor("sys_battle", 10);
    // One of five tries is spent, which leaves 4; a second fight would have left 3.
    EXPECT_EQ(model<NumberModel>().getCurCountByType(NumberType{330}), 4) << "one try for one fight";
}

TEST(GhostJourney, TheSpectrumActivatesACompleteQuality) {
    Game game;
    at(game, 12);
    game.enter("veteran");
    // At noon there is no countdown button to tap, so the screen is opened directly.
    viewMgr().showUI(sys_ghost_main, {});
    game.expectText("sys_ghost_main/txtNo", "活动暂未开启");
    RedDotModel& dots = redDots();
    const int greenPage = dots.idOf("sys_ghost_spectrum", "pnlBtn4");
    // Lit before the spectrum has been opened at all, so the badge does not depend on a visit to
    // its page.
    EXPECT_TRUE(dots.isLit(greenPage)) << "the green spirits are all held";
    EXPECT_FALSE(dots.isLit(dots.idOf("sys_ghost_spectrum", "pnlBtn1")));
    game.tap("sys_ghost_main/btnLing");
    game.waitFor("sys_ghost_spectrum/pnlItem1");
    EXPECT_TRUE(game.isShown("sys_ghost_spectrum/btnPreview")) << "the gold spirits are not all held";
    game.tap("sys_ghost_spectrum/pnlBtn4");
    game.expectText("sys_ghost_spectrum/txtNum4", "2");
    EXPECT_FALSE(dots.isLit(greenPage)) << "seen, it stays off for the run";
    game.tap("sys_ghost_spectrum/btnActivate", 2);
    game.waitFor("pop_tips_goods_list");
    // The double tap on activation must pay its reward once.
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(161001)), 1);
}

// A page of the spectrum whose spirits are all held is badged from the main screen's ghost button, where the
// evening's ghosts are announced, down to its tab; a look at the tab puts out the whole way.
TEST(GhostJourney, ACompletePageIsBadgedFromTheMainScreenToItsTab) {
    Game game;
    // The main screen's ghost button belongs to the preview, so the test stays before eight
    // throughout.
    at(game, 19.9);
    game.enter("veteran");
    game.waitFor("sys_main/btnGhost1/redDot");
    game.tap("sys_main/btnGhost1", 2);
    game.waitFor("sys_ghost_main/btnLing/redDot");
    game.tap("sys_ghost_main/btnLing");
    game.waitFor("sys_ghost_spectrum/pnlBtn4/redDot");
    EXPECT_FALSE(game.isShown("sys_ghost_spectrum/pnlBtn1/redDot")) << "the gold spirits are not all held";
    game.tap("sys_ghost_spectrum/pnlBtn4", 2);
    game.waitForGone("sys_ghost_spectrum/pnlBtn4/redDot");
    game.tap("sys_ghost_spectrum/btnClose");
    game.waitForGone("sys_ghost_main/btnLing/redDot");
    game.tap("sys_ghost_main/btnClose");
    // The button is awaited first, so that the missing badge below cannot be due to a missing
    // button.
    game.waitFor("sys_main/btnGhost1");
    game.wait(0.6);
    EXPECT_FALSE(game.isShown("sys_main/btnGhost1/redDot"));
}

}  // namespace
}  // namespace cloudstep
