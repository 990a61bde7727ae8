/*
 * Runs the client with the watch looking after each frame, lets something happen on the untouched
 * notice board, and checks whether the watch reports it. The cases hand a callback to one helper,
 * which opens the board, starts a slide of its button, runs the callback, taps the board shut and
 * searches the faults gathered meanwhile. The first test holds the shoves that must be reported,
 * the second the motions that must not be.
 */
#include "tour/rest_watch.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/widgets/loading_bar.h"
#include "game/account/login/notice/notice_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "platform/clock.h"
#include "support/game/game.h"
#include "support/unit/faults.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The wording must match the watch's report: the cases that expect no push would pass on any other
// text, so those that expect one hold it in place.
constexpr char kPushed[] = "sys_notice: what it shows moved by itself before any touch";

// The client, judged after each frame as the tour judges it.
class WatchedGame : public Game {
public:
    void step() override {
        Game::step();
        // Looked at after the frame, when its motions and calls have left the nodes where they
        // will be seen. The watch takes seconds, so 1500 ms goes in as 1.5.
        _watch.look(service<Clock>().nowMs() / 1000.0);
    }

private:
    RestWatch _watch;
};

// The notice board with its rows, a moment after it opened, while the button below them slides aside by itself.
class RestWatchTest : public testing::Test {
protected:
    // Whether the tour takes what `meanwhile` does to the board as a part pushed aside.
    bool seenPushed(const std::function<void(Node& rows, Node& second)>& meanwhile) {
        // Shown by a call rather than a tap, since the watch judges a window only until the first
        // touch after it shows.
        viewMgr().showUI(sys_notice);
        Node& second = game.waitFor("sys_notice/pnlModel#2");
        game.wait(1);
        const ExpectedFaults faults;
        game.waitFor("sys_notice/btnKnow").runAction(act::moveBy(1, {80, 0}));
        meanwhile(game.waitFor("sys_notice/listView"), second);
        game.wait(1);
        // The window that one case opens over the board has to go first, or it would stand in the
        // way of the tap on btnKnow.
        if (game.isShown("pop_one_btn")) game.tap("pop_one_btn/btnMiddle");
        game.tap("sys_notice/btnKnow");
        // A test calls this several times on one game, so the board must be gone before the next
        // call shows it anew.
        game.waitForGone("sys_notice");
        return faults.mention(kPushed);
    }

    // Jumps by 100 at once with no action behind it, so no motion accounts for the new place.
    static void shove(Node& row) { row.setPositionY(row.getPositionY() - 100); }

    WatchedGame game;
};

TEST_F(RestWatchTest, ARowShovedBeforeAnyTouchIsPushedAsideWhateverElseRunsWithoutMovingIt) {
    EXPECT_TRUE(seenPushed([this](Node&, Node& second) {
        game.wait(0.2);
        shove(second);
    })) << "shoved while another part moves";
    EXPECT_TRUE(seenPushed([this](Node& rows, Node& second) {
        rows.setOpacity(0);
        // A fade runs on the holder but moves nothing, so it must not excuse the row's jump.
        rows.runAction(act::fadeIn(0.5));
        game.wait(0.2);
        shove(second);
    })) << "under a holder that fades in";
    EXPECT_TRUE(seenPushed([](Node& rows, Node& second) { rows.callAfter(0.2, [&second] { shove(second); }); }))
        << "by the holder's delayed call";
    EXPECT_TRUE(seenPushed([this](Node&, Node& second) {
        game.wait(0.2);
        shove(second);
        viewMgr().showUI(pop_one_btn, {.desc = "imei", .title = "imei", .btnStr = {"确 定"}});
    })) << "in the frame that another window comes";
}

TEST_F(RestWatchTest, WhatMovesByItsOwnMotionOrWithItsHolderIsNotPushed) {
    EXPECT_FALSE(seenPushed([](Node&, Node& second) {
        second.runAction(act::moveBy(0.3, {0, -100}));
    })) << "a row that slides by itself";
    EXPECT_FALSE(seenPushed([](Node& rows, Node&) {
        rows.runAction(act::moveBy(0.3, {0, -100}));
    })) << "the rows with their holder";
    EXPECT_FALSE(seenPushed([](Node& rows, Node&) {
        auto& bar = rows.getParent()->add<LoadingBar>();
        bar.setContentSize({400, 20});
        Node& marker = bar.add();
        marker.setContentSize({20, 20});
        const auto fill = bar.guard([&bar, &marker] {
            // With each tenth the marker goes 40 further along the bar's 400, placed by the bar's
            // call and not by an action of its own.
            bar.setPercent(bar.getPercent() + 10);
            marker.setPosition(bar.getContentSize().at({bar.getPercent() / 100, 0.5F}));
        });
        bar.runAction(act::repeat(act::sequence(act::delay(0.05), act::call(fill)), 10));
    })) << "the marker at the head of a bar that fills";
}

}  // namespace
}  // namespace cloudstep
