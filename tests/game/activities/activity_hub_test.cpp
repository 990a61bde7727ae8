/*
 * Opens the daily activity window in a running game and checks which tab it selects, which pages
 * it has built and when it takes touches. The fixture puts six activities into the model before a
 * test opens the window, so the hub has its tabs from the start. The tests act through badges,
 * taps and drags and then let game time pass, since neighbouring pages and page turns finish over
 * time and not at once.
 */
#include <gtest/gtest.h>

#include "game/activities/activity/activity_pages.h"
#include "game/activities/activity/views/activity_hub.h"
#include "game/stores/reddot/reddot_model.h"
#include "support/game/game.h"

namespace cloudstep {

namespace {

constexpr int kTabs[]{10002, 10003, 10004, 10005, 10006, 10007};

class Hub : public testing::Test {
protected:
    void SetUp() override {
        game.enter("veteran");
        M_Activity::Acts reply;
        for (const int actId : kTabs) {
            addActivityPage(ActKind::Daily, actId);
            reply.dailyActs.edit()[actId] = {.actId = actId};
        }
        model<ActivityModel>().updateActsData(reply);
        // The veteran has resources left to buy back; these cases start from a hub without badges.
        redDots().setRedDot(RedDotIdCfg::ZYZH, false);
    }

    ActivityHub& open() {
        viewMgr().showUI(sys_daily_main);
        return dynamic_cast<ActivityHub&>(game.waitFor("sys_daily_main"));
    }

    std::vector<bool> built(const ActivityHub& hub) const {
        std::vector<bool> pages;
        // Page indices start at 1, so slot 0 of the result answers for tab 1.
        for (int index = 1; index <= 6; ++index) pages.push_back(hub.isPageBuilt(index));
        return pages;
    }

    Game game;
};

TEST_F(Hub, OpensOnTheFirstBadgedTabAndBuildsItsNeighboursOneAStepWhileTouchesWait) {
    redDots().setRedDot(2023, true);  // the VIP gifts, fourth
    redDots().sendUpEvent();
    ActivityHub& hub = open();
    EXPECT_EQ(hub.selectedIndex(), 4);
    EXPECT_EQ(built(hub), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlTouchCtr"));
    // The neighbours come one at a time: tab 3 within this wait, tab 5 within the next. Touches
    // stay blocked until the second one is built.
    game.wait(0.55);
    EXPECT_EQ(built(hub), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlTouchCtr"));
    game.wait(0.5);
    EXPECT_EQ(built(hub), (std::vector<bool>{false, false, true, true, true, false}));
    EXPECT_FALSE(game.isShown("sys_daily_main/pnlTouchCtr"));
}

TEST_F(Hub, TheFirstTabBuildsOnlyItselfAndItsNeighbourAndAHiddenTabGivesWayToTheFirst) {
    ActivityHub& hub = open();
    EXPECT_EQ(hub.selectedIndex(), 1);
    game.wait(1.5);
    EXPECT_EQ(built(hub), (std::vector<bool>{true, true, false, false, false, false}));

    game.tap("sys_daily_main/model10004");
    game.wait(1.5);
    EXPECT_EQ(hub.selectedIndex(), 3);
    // Clearing the activity of the selected tab must not leave the hub on a page that is gone, so
    // the selection falls back to tab 1.
    model<ActivityModel>().clearActivity(10004);
    EXPECT_EQ(hub.activities(), (std::vector<int>{10002, 10003, 10005, 10006, 10007, 10014}));
    EXPECT_EQ(hub.selectedIndex(), 1);
    game.waitForGone("sys_daily_main/model10004");
}

TEST_F(Hub, ArrowsAndSwipesTurnThePagesAndTheTabsFollow) {
    ActivityHub& hub = open();
    game.wait(1.5);
    game.tap("sys_daily_main/btn_right");
    game.wait(1.5);
    EXPECT_EQ(hub.selectedIndex(), 2);
    // A drag to the left, with negative x, turns to the next page.
    game.drag("sys_daily_main/pnl_Touch", {-300, 0});
    game.wait(1.5);
    EXPECT_EQ(hub.selectedIndex(), 3);
    EXPECT_TRUE(hub.isPageBuilt(4));
    game.tap("sys_daily_main/btn_left");
    game.wait(1.5);
    EXPECT_EQ(hub.selectedIndex(), 2);
    // Past the ends the arrows do nothing.
    game.tap("sys_daily_main/btn_left");
    game.wait(1);
    // The tap before this one went from tab 2 to tab 1, so this one has nowhere to go.
    game.tap("sys_daily_main/btn_left");
    game.wait(1);
    EXPECT_EQ(hub.selectedIndex(), 1);
}

}  // namespace
}  // namespace cloudstep
