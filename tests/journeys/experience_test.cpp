/*
 * Drives two windows of a running game: one test presses and taps the rows of a list, the other
 * reads the positions of a scroll view's children. Both enter as the same player and open their
 * window straight through the view manager, so neither depends on the buttons that normally lead
 * there.
 */
#include <gtest/gtest.h>

#include "engine/widgets/scroll_view.h"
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

// On a tall screen the ninth place stands where the content's middle is, which its layout once took back.
TEST(TrialHallJourney, ThePathsPlacesStandOneApartOnATallScreen) {
    Game game({.device = {.frameWidth = 1080, .frameHeight = 2400}});
    game.enter("veteran");
    viewMgr().showUI(sys_experience_qualify);
    auto& path = dynamic_cast<ScrollView&>(game.waitFor("sys_experience_qualify/svPath"));
    game.wait(1);
    const std::vector<Node*> places = path.getInnerContainer().getChildren();
    ASSERT_EQ(places.size(), 12U);
    const float step = places[0]->getContentSize().height;
    for (size_t place = 0; place < 11; ++place) {
        EXPECT_EQ(places[place]->getPosition().y, step * static_cast<float>(place)) << "place " << place + 1;
    }
    // The twelfth place breaks the even spacing: it stands 15 steps up, where the rule of the
    // first eleven would put it at 11.
    EXPECT_EQ(places[11]->getPosition().y, step * 15);
}

}  // namespace
}  // namespace cloudstep
