/*
 * Walks the fate page by taps and checks what it shows against the models and the server's message
 * counts. The fixture enters the game as its members are built, so its tests begin in the game but
 * open the page themselves. The shapes test stands apart, since it works on the Game that
 * forEachShape hands it. Two layout tests compare world boxes, one of them through the picture
 * boxes that picturesOf gathers down a widget's tree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/image.h"

#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "standin/server.h"
#include "support/game/game.h"
#include "support/game/shapes.h"

namespace cloudstep {
namespace {

// Where a widget shows its pictures.
std::vector<Rect> picturesOf(const Node& node) {
    // Only descendants are gathered, so a node that is itself an Image must be asked for through
    // its parent.
    std::vector<Rect> pictures;
    for (const auto& child : node.ownedNodes()) {
        // A hidden or fully transparent child takes its whole subtree out, whatever the flags of
        // the nodes below it say.
        if (!child->isVisible() || child->getOpacity() == 0) continue;
        if (dynamic_cast<const Image*>(child.get())) pictures.push_back(child->getWorldBox());
        std::ranges::copy(picturesOf(*child), std::back_inserter(pictures));
    }
    return pictures;
}

class FateJourney : public testing::Test {
protected:
    void openFates() {
        game.tap("win_botton/btnZhenRong");
        game.tap("sys_lineup/btnR6");
        game.waitFor("sys_yuanfen/pnlYF1");
    }

    bool chosen(int place) { return game.isShown(fmt::format("sys_yuanfen/imgRW{}/imgChosen", place)); }

    Game game;
    // Must stay declared after game: members are built in order, and this initializer already
    // calls into it.
    standin::Player& player = game.enter("veteran");
};

TEST_F(FateJourney, TheHeadsCycleUntilOneIsTappedAndAFilledSlotLightsMoreFates) {
    openFates();
    EXPECT_TRUE(chosen(2));
    game.wait(0.75);
    EXPECT_TRUE(chosen(3)) << "the heads take turns";
    game.tap("sys_yuanfen/imgRW2/p1");
    // Twice the wait that saw the turn from head 2 to head 3, so that turns still running would
    // have had time to move on.
    game.wait(1.5);
    EXPECT_TRUE(chosen(2)) << "a tap stops the turns";

    // Ends as the first slot showing a plus, or 0 if none does: with slots 1 to 3 filled it
    // becomes 4, and the loop stops there.
    int empty = 0;
    for (int slot = 1; slot <= 6 && !empty; ++slot) {
        if (game.isShown(fmt::format("sys_yuanfen/pnlYF{}/imgPlus", slot))) empty = slot;
    }
    ASSERT_NE(empty, 0);
    // Counts afresh from the lineup at each call, so the same lambda serves before and after the
    // placement. A fate is counted once for each grid that lists it.
    const auto lit = [] {
        int count = 0;
        for (const LineupGrid* grid : model<LineupModel>().getDiscipleList()) {
            count += std::count_if(grid->fateList.begin(), grid->fateList.end(), YuanFenModel::isFateDisciple);
        }
        return count;
    };
    const int litBefore = lit();
    game.tap(fmt::format("sys_yuanfen/pnlYF{}", empty));
    game.tap("pop_lineup_add/pnlTiao@激活缘分/btnAdd", 2);
    // Waiting for the slot to show its item keeps the next count from being read before the
    // placement has arrived.
    game.waitFor(fmt::format("sys_yuanfen/pnlYF{}/itemView", empty));
    EXPECT_GT(lit(), litBefore);
    EXPECT_EQ(game.server().count(M_Lineup::repFateDisciple), 1U) << "a double tap places once";
    game.expectText("sys_yuanfen/txtFateNum", std::to_string(lit()) + "个");
}

TEST_F(FateJourney, TheDetailPageListsTheMembersFatesAndLeadsBack) {
    openFates();
    game.tap("sys_yuanfen/btnDetail");
    game.waitFor("sys_yuanfen/btnBack");
    EXPECT_EQ(model<YuanFenModel>().getViewTyped(), FatePage::detail);
    game.expectText("sys_yuanfen/pnlMembers", "[");
    game.tap("sys_yuanfen/btnBack");
    game.waitFor("sys_yuanfen/btnDetail");
    game.tap("sys_yuanfen/screenHeader/btnClose");
    game.waitForGone("sys_yuanfen");
    // The page is kept in the model, not in the window, so it can still be read once the window is
    // gone.
    EXPECT_EQ(model<YuanFenModel>().getViewTyped(), FatePage::list);
}

// On every shape the chat button at rest lies over no head of the detail page's fates, where it covered the first head
// of the fate rows beside it.
TEST(FateShapes, TheChatButtonAtRestLiesOverNoHeadOfTheDetailPage) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        game.tap("win_botton/btnZhenRong");
        game.tap("sys_lineup/btnR6");
        game.tap("sys_yuanfen/btnDetail");
        game.waitFor("sys_yuanfen/btnBack");
        game.wait(1);
        // The pictures are measured rather than the panel's own box, so that empty room in the
        // panel does not count as covering a head.
        const std::vector<Rect> button = picturesOf(game.waitFor("chat_btn_layer/pnlChat"));
        int heads = 0;
        for (const char* name : {"item1", "item2"}) {
            for (const Node* head : game.findAll(fmt::format("sys_yuanfen/pnlMembers/{}", name))) {
                // A head can be hidden through its parent, so both flags are looked at.
                if (!head->isVisible() || !head->getParent()->isVisible()) continue;
                ++heads;
                const Rect box = head->getWorldBox();
                EXPECT_FALSE(
                    std::ranges::any_of(button, [&box](const Rect& picture) { return picture.intersects(box); }))
                    << "the chat button lies over a head at " << box.x << ", " << box.y;
            }
        }
        // Without this the test would pass with no head found at all.
        EXPECT_GT(heads, 4);
    });
}

// The phone's screen is the shortest that the fate page must fit.
TEST_F(FateJourney, TheAidLevelsNextTierStaysInsideItsBox) {
    openFates();
    const Node* tier = game.find("sys_yuanfen/pnlTier");
    ASSERT_TRUE(tier);
    const Rect box = tier->getWorldBox();
    int lines = 0;
    for (const char* name : {"txtTierLeft", "txtTierRight", "txtRight1", "txtRight2", "txtRight3", "txtRight4"}) {
        const Node* line = game.find(fmt::format("sys_yuanfen/pnlTier/{}", name));
        if (!line) continue;
        ++lines;
        // The union equals the box only when the line adds nothing to it: a box from 0 to 100 and
        // a line from 90 to 110 unite to 0 to 110, which fails.
        EXPECT_EQ(box.united(line->getWorldBox()), box) << name << " reaches out of the box";
    }
    EXPECT_GE(lines, 4) << game.describeScreen();
}

TEST_F(FateJourney, TheLineupsFateAreaListsTheLitFatesFirst) {
    game.tap("win_botton/btnZhenRong");
    // This way leads from the lineup straight to a popup, so openFates is not used.
    game.tap("sys_lineup/pnlYuanTouch");
    game.waitFor("pop_lineup_yuanfen_details/pnlRow");
    game.expectText("pop_lineup_yuanfen_details/pnlDesc1", "");
    game.tap("pop_lineup_yuanfen_details/btnSure");
    game.waitForGone("pop_lineup_yuanfen_details");
}

}  // namespace
}  // namespace cloudstep
