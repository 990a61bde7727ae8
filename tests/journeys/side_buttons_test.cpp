#include <gtest/gtest.h>

#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/shapes.h"
#include "support/game/tap_reach.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The chat button at its rests and the friends' tab at the homeland's edge take no tap of what the screen under them
// shows, on every shape: none of the main screen's buttons, the mystery shop's among them, where a screen wider than
// the game window sets the button in, none of the disciples' portraits and actions, none of the farmland's plots, the
// corner of the one that reclaiming opens among them, beside which the tab's handle waited, none of the main hall's
// figures, the one at the back on the right among them, and none of the mercenary hall's buildings.
TEST(SideButtons, TakeNoTapOfTheMainScreenTheDisciplesTheFarmlandTheMainHallNorTheMercenaryHall) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        game.waitFor("chat_btn_layer/pnlChat");
        game.wait(2);
        const auto expectNoneTaken = [&game](std::string_view screen) {
            const Node& shown = game.waitFor(screen);
            for (const std::string& under :
                 tapsTakenAbove(widgetsSeen(shown, false), {"chat_btn_layer", "unit_xuanjing_friend"}))
                ADD_FAILURE() << under;
        };
        // Where the button first appears, and where it rests once a window has come and gone, over the disciples' list
        // with its first row open, as it opens on their screen.
        expectNoneTaken("sys_main");
        game.tap("sys_main/btnShenJiang");
        game.wait(1.5);
        game.tap("sys_disciple/btnMore");
        game.wait(1);
        expectNoneTaken("sys_disciple");
        game.tap("sys_disciple/btnClose");
        game.waitForGone("sys_disciple");
        game.wait(1);
        expectNoneTaken("sys_main");

        game.tap("win_botton/btnXuanJing");
        game.waitFor("sys_xuanjing/pnlUI");
        game.tap("sys_xuanjing/btnLingTian");
        game.waitFor("sys_xuanjing_farmland/pnlPlot6/btnReclaim");
        game.wait(1.5);
        expectNoneTaken("sys_xuanjing_farmland");
        game.tap("sys_xuanjing_farmland/btnClose");
        game.waitForGone("sys_xuanjing_farmland");

        game.tap("sys_xuanjing/btnDaDian");
        game.waitFor("sys_dadian/roleNode_5/pnlTouch");
        game.wait(1);
        expectNoneTaken("sys_dadian");
        game.tap("sys_dadian/btnClose");
        game.waitForGone("sys_dadian");

        game.drag("sys_xuanjing/vwScene", {200, -200});
        game.wait(1);
        game.tap("sys_xuanjing/btnDamen");
        tapAway(game, "pop_tips_goods_list");
        game.waitFor("sys_juxian_main/btnJuXian4");
        game.wait(1);
        expectNoneTaken("sys_juxian_main");
    });
}

}  // namespace
}  // namespace cloudstep
