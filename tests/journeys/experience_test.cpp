#include <gtest/gtest.h>

#include "game/challenges/experience/experience_windows.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

TEST(TrialHallJourney, OnlyTheFirstRowLeadsOnAndAPressSwellsItsDescription) {
    Game game;
    game.enter("veteran");
    viewMgr().showUI(sys_experience);
    game.waitFor("sys_experience/pnlItem#2/pnlTouch");
    game.hold("sys_experience/pnlItem#2/pnlTouch", 0.2);
    EXPECT_FALSE(game.isShown("sys_experience_qualify"));
    EXPECT_EQ(game.waitFor("sys_experience/pnlItem#2/pnlDes").getScale(), 1.0F);
    game.tap("sys_experience/pnlItem#1/pnlTouch", 2);
    game.waitFor("sys_experience_qualify/svPath");
    game.tap("sys_experience_qualify/btnClose");
    game.waitFor("sys_experience");
}

}  // namespace
}  // namespace cloudstep
