/*
 * Plays the tutorial guide and the story window through a whole client and a test server, partly
 * by taps and partly by calls on the guide model and view manager. Most guide tests enter as a
 * newcomer with the tutorial on and wait for the finger first, since a step can be tapped only
 * once its finger is up. The story tests enter as a veteran and count how often the closing
 * callback runs.
 */
#include <gtest/gtest.h>

#include "game/base/guide.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/hub/guide/guide_model.h"
#include "pb/noviceguide.h"
#include "runtime/variable.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/tutorial.h"

namespace cloudstep {
namespace {

// Both story tests show this one, and the first looks for its lines by their text, so another id
// needs other texts there.
constexpr int kFirstStory = 41001;

TEST(Guide, ATapOutsideTheHoleOnlyRipples) {
    Game game(withTutorial());
    game.enter("newcomer");
    EXPECT_EQ(awaitFinger(game), 1);
    game.expectText("pop_guide_layer/pnl_talk", "青岚山");
    const Vec2 market = game.waitFor("win_botton/btnJishi").getWorldBox().center();
    // Tapped as a point on the screen, so that whatever lies on top there takes the touch, here
    // the guide layer and not the button.
    game.tapAt(market);
    EXPECT_EQ(game.findAll("pop_guide_layer/imgRipple").size(), 1u);
    game.waitForGone("pop_guide_layer/imgRipple");
    // Looked at after the ripple has gone, which gives a shop opened by the tap time to show.
    EXPECT_FALSE(game.isShown("sys_shop_hall"));
    EXPECT_EQ(currentGuideStep(), 1);

    tapAtFinger(game);
    game.waitFor("sys_fuben_info");
    game.awaitReplies();
    // The step reported is the next one: following step 1 leaves 2 as the last number sent.
    EXPECT_EQ(game.server().received(M_NoviceGuide::reqGuide).back(), 2);
}

TEST(Guide, TheFingerOnTheChapterMapLeavesTheChapterReadable) {
    Game game(withTutorial());
    game.enter("newcomer");
    ASSERT_EQ(awaitFinger(game), 1);
    game.wait(0.5);
    const Node& chapter = game.waitFor("sys_fuben/btnChapter1");
    const Rect finger = game.waitFor(kGuideFinger).getWorldBox();
    EXPECT_TRUE(finger.intersects(chapter.getWorldBox()));
    // The title is looked up beside the chapter button, under the same parent, so it is this
    // chapter's own title.
    EXPECT_FALSE(finger.intersects(chapter.getParent()->findByName("imgTitleBg")->getWorldBox()));
}

TEST(Guide, APopupOverItsTargetCanBeClosedAndTheFingerComesBack) {
    Game game(withTutorial());
    game.enter("newcomer");
    awaitFinger(game);
    // Opened by a call, because a tap outside the finger's hole would only ripple.
    viewMgr().showUI("pop_detainment_main");
    game.tap("pop_detainment_main/btnClose");
    game.waitFor(kGuideFinger);
    EXPECT_EQ(currentGuideStep(), 1);
}

TEST(Guide, AScreenOpenedOverItsTargetCanBeLeftAndTheFingerComesBack) {
    Game game(withTutorial());
    game.enter("newcomer");
    awaitFinger(game);
    viewMgr().showUI("sys_bag_view");
    game.tap("sys_bag_view/btnClose");
    EXPECT_EQ(awaitFinger(game), 1);
    // The finger must still lead on after its return, not merely be drawn again.
    tapAtFinger(game);
    game.waitFor("sys_fuben_info");
}

TEST(Guide, AStepThatLeadsToTheScreenAlreadyOpenIsPassed) {
    Game game(withTutorial());
    game.enter("newcomer");
    awaitFinger(game);
    // Step 40 is set by hand while the screen it leads to is open, so the guide must reach 41 with
    // no tap.
    model<GuideModel>().setCurGuideId(40);
    EXPECT_TRUE(game.waitUntil([] { return currentGuideStep() == 41; }));
}

TEST(Guide, ALevelUpNamesTheOpenedSystemAndStartsItsGuide) {
    Game game(withTutorial());
    standin::Player& player = game.enter("newcomer");
    followGuide(game, 3);
    // The running guide is ended first, so the level-up does not arrive in the middle of it.
    model<GuideModel>().endGuide();
    game.serve([&] { standin::raiseLevelTo(player, 4); });
    game.expectText("pop_system_open/listSystems", "4级开启任务");
    EXPECT_EQ(game.textOf("pop_system_open/txtNewLv"), "4");
    game.tapAt({360, 160});
    EXPECT_TRUE(game.isShown(pop_system_open)) << "it cannot be tapped away unseen";

    followGuide(game, 48);
    game.waitFor("sys_task_main/btn_get");
}

TEST(Guide, ATitleWonWithALevelIsToldWhereItHidesNothingOfTheLevelUp) {
    Game game;
    standin::Player& player = game.enter("novice");
    game.serve([&] { standin::raiseLevelTo(player, 5); });
    game.expectToast("称号");
    game.expectText("pop_system_open/listSystems", "已开启");
    // Grows into one box around all the parts of the toast. The first part replaces the empty
    // start value, so that value has no say in the box.
    Rect toast;
    for (const auto& part : viewMgr().getNotifyLayer().findByName("tip")->ownedNodes()) {
        toast = toast.empty() ? part->getWorldBox() : toast.united(part->getWorldBox());
    }
    for (const char* part : {"pnlEffect", "pnlLevel", "listSystems"}) {
        EXPECT_FALSE(toast.intersects(game.waitFor(fmt::format("pop_system_open/{}", part)).getWorldBox())) << part;
    }
    const Rect list = game.waitFor("pop_system_open/listSystems").getWorldBox();
    EXPECT_GT(list.minY(), game.waitFor("pop_system_open/txtTips").getWorldBox().maxY());
}

TEST(Guide, APutOffGuideThatNoLongerExistsIsDropped) {
    Game game(withTutorial());
    game.enter("newcomer");
    awaitFinger(game);
    model<GuideModel>().setDaleyGuideId(7777);
    // Moving to the last tutorial step is what makes the guide turn to those put off.
    model<GuideModel>().setCurGuideId(kLastTutorialStep);
    game.waitForGone(pop_guide_layer);
    EXPECT_EQ(variables().getUserVar("daleyGuideLst").dump(), "[]");
}

TEST(Guide, APutOffGuideWithoutARowGivesWayToTheNextInLine) {
    constexpr int kTaskLesson = 44;
    Game game(withTutorial());
    game.enter("newcomer");
    awaitFinger(game);
    // The id without a row is put off first, so it stands ahead of the lesson that must still be
    // reached.
    model<GuideModel>().setDaleyGuideId(7777);
    model<GuideModel>().setDaleyGuideId(kTaskLesson);
    model<GuideModel>().setCurGuideId(kLastTutorialStep);
    // A range and not 44 itself, as a step may pass on its own. The upper bound rules out the last
    // step, which was set just above.
    EXPECT_TRUE(
        game.waitUntil([] { return currentGuideStep() >= kTaskLesson && currentGuideStep() < kLastTutorialStep; }));
    EXPECT_EQ(variables().getUserVar("daleyGuideLst").dump(), "[]");
}

TEST(Guide, AStepWhoseWidgetIsMissingEndsTheGuide) {
    Game game(withTutorial());
    game.enter("veteran");
    EXPECT_FALSE(guide().isInGuideInterval());
    model<GuideModel>().setCurGuideId(48, true);
    game.waitForGone(pop_guide_layer);
    // The tap would be swallowed if a guide layer were still lying over the main screen.
    game.tap("sys_main/btnRenWu");
    game.waitFor("sys_task_main");
}

TEST(Story, TypesCompletesOnATapAndAdvances) {
    Game game;
    game.enter("veteran");
    Owner opener;
    int continued = 0;
    showStory({.storyId = kFirstStory, .onClosed = opener.guard([&] { ++continued; })});
    game.expectText(pop_story_view, "这就是");
    // The first line is still being typed: its beginning is there, its end is not. The first tap
    // completes it, the second brings the next line.
    EXPECT_FALSE(game.shows(pop_story_view, "有动静"));
    game.tap("pop_story_view/pnlStory");
    EXPECT_TRUE(game.shows(pop_story_view, "草丛里有动静！"));
    EXPECT_FALSE(game.shows(pop_story_view, "嗷"));
    game.tap("pop_story_view/pnlStory");
    game.expectText(pop_story_view, "嗷呜——");
    // Leaves the last line time to finish typing, so that the next tap closes the story instead of
    // completing the text.
    game.wait(0.5);
    EXPECT_EQ(continued, 0);
    game.tap("pop_story_view/pnlStory");
    game.waitForGone(pop_story_view);
    EXPECT_EQ(continued, 1);
}

TEST(Story, ItsContinuationRunsWithoutAConnectionButNotOnAReboot) {
    Game game;
    game.enter("veteran");
    Owner opener;
    int continued = 0;
    const StoryArgs story{.storyId = kFirstStory, .onClosed = opener.guard([&] { ++continued; })};
    showStory(story);
    game.wait(0.5);
    game.server().setAway(true);
    game.server().cutLink();
    game.wait(0.1);
    viewMgr().closeUI(pop_story_view);
    EXPECT_EQ(continued, 1);

    showStory(story);
    game.server().setAway(false);
    game.restart();
    // The count stays at 1 from the first showing: the restart took the second story away without
    // running its callback.
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace cloudstep
