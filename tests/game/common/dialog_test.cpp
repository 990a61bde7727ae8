/*
 * Opens the one- and two-button dialogs in a running game, taps them and checks which are still
 * shown.
 */
#include <gtest/gtest.h>

#include "game/base/windows/dialog_windows.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(Dialog, AButtonClosesItBeforeItsCallbackRuns) {
    Game game;
    // Run by the right button, this opens the same dialog again; its single label replaces the
    // left button's default.
    const Callback<> askAgain = [] { viewMgr().showUI(pop_two_btn, {.desc = "当真？", .btnStr = {"好"}}); };
    viewMgr().showUI(pop_two_btn, {.desc = "要走吗", .cb2 = askAgain});
    EXPECT_EQ(game.textOf("pop_two_btn/btnLeft"), "取  消");
    game.tap("pop_two_btn/btnRight");

    EXPECT_EQ(game.textOf("pop_two_btn1/txtDesc"), "当真？");
    EXPECT_EQ(game.textOf("pop_two_btn1/btnLeft"), "好");
    game.tap("pop_two_btn/btnLeft");
    EXPECT_FALSE(game.isShown("pop_two_btn"));
}

TEST(Dialog, TheMaskClosesItOnlyWhenAsked) {
    Game game;
    for (const bool isMask : {false, true}) {
        viewMgr().showUI(pop_one_btn, {.isMask = isMask});
        // With isMask false the dialog survives this tap, so closePopView must clear it before the
        // next round.
        game.tapOutside();
        EXPECT_EQ(game.isShown("pop_one_btn"), !isMask);
        viewMgr().closePopView();
    }
}

}  // namespace
}  // namespace cloudstep
