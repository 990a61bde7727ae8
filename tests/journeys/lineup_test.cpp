/*
 * Plays through the lineup screen as a player would, by taps, drags and waits, and checks the
 * outcome on screen, in the client's models and in the server's own record of the player. An
 * account has to be entered before a window can be opened: the veteran has a well-filled lineup,
 * the newcomer a nearly empty one. Steps within a test build on each other, since the selected
 * place and the open popup carry over from one tap to the next. Where a tap cannot produce a
 * situation, the test fires a model's event, edits the server's record or replaces a service's
 * function instead.
 */
#include <gtest/gtest.h>

#include "engine/widgets/page_view.h"
#include "game/base/res_type.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/disciple/transmigration.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "support/game/game.h"
#include "support/game/shapes.h"
#include "ui/components/armature.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Counts the node itself as well as everything it owns, at any depth. The tests expect exactly 1
// for a page: 0 means that no figure has loaded, 2 that an old figure stayed beneath the new one.
int skeletonsBelow(const Node& node) {
    int count = dynamic_cast<const Armature*>(&node) ? 1 : 0;
    for (const auto& child : node.ownedNodes()) count += skeletonsBelow(*child);
    return count;
}

// A missing dot and a hidden one both give false; the target itself is waited for first.
bool hasDot(Game& game, const std::string& target) {
    const Node* dot = game.waitFor(target).getChildByName("redDot");
    return dot && dot->isVisible();
}

// Needs the details popup open. The name is sought in the label's content, but the string returned
// is the one that carries the colour codes the callers look for. With no matching line the result
// is empty, so a search for a colour in it finds nothing and the expectation fails.
std::string fateMarkup(Game& game, std::string_view fateName) {
    for (const Node* line : game.waitFor("pop_lineup_details/pnlYuan").findByName("pnlLines")->getChildren()) {
        const auto& label = dynamic_cast<const RichText&>(*line->findByName("txtDesc"));
        if (label.getContentString().find(fateName) != std::string::npos) return label.getString();
    }
    return {};
}

// The side button of the god grid that serves the place shows the grid's glyph whole, its name plate under it within
// the column of side buttons, for the leader and for a partner, on every shape.
TEST(LineupJourney, TheGodGridsNamePlateLeavesItsGlyphWhole) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        game.tap("win_botton/btnZhenRong");
        game.waitFor("sys_lineup/btnR8");
        for (const char* place : {"the leader", "sys_lineup/imgRW2"}) {
            // The leader is already selected when the window opens, so his round has no tap. The
            // string_view makes this a comparison of text, not of pointers.
            if (place != std::string_view("the leader")) game.tap(place);
            game.wait(1);
            const Rect column = game.waitFor("sys_lineup/pnlRight").getWorldBox();
            const Rect button = game.waitFor("sys_lineup/btnR8").getWorldBox();
            const Rect glyph = game.waitFor("sys_lineup/imgR8").getWorldBox();
            const Rect plate = game.waitFor("sys_lineup/imgR8Name").getWorldBox();
            EXPECT_TRUE(plate.minX() >= column.minX() - 0.5F && plate.maxX() <= column.maxX() + 0.5F)
                << place << ": the plate at x " << plate.minX() << ".." << plate.maxX() << " leaves the column at x "
                << column.minX() << ".." << column.maxX();
            EXPECT_TRUE(plate.minY() >= button.minY() - 2 && glyph.maxY() <= button.maxY())
                << place << ": the plate or the glyph leaves the button";
            // Y grows upwards, so the plate's top edge may reach no further than the lowest
            // quarter of the glyph: a glyph from y 100 to 180 allows a plate up to y 120.
            EXPECT_LE(plate.maxY(), glyph.minY() + glyph.height / 4)
                << place << ": the plate at y " << plate.minY() << ".." << plate.maxY() << " covers the glyph at y "
                << glyph.minY() << ".." << glyph.maxY();
        }
    });
}

TEST(LineupJourney, APartnerFillsTheEmptyPlaceAndTurnsTheFateGreen) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.expectText("sys_lineup/txtExe", fmt::format("{}/", model<RoleModel>().getResNum(ResType::EXP)));
    game.tap("sys_lineup/imgRW5");
    game.expectText("sys_lineup/txtName", "殷红绡");
    game.tap("sys_lineup/pnlClick");
    // The count is taken now and the grid is looked up again later, so the two readings stand on
    // either side of the partner's arrival.
    const size_t fatesBefore = model<LineupModel>().gridAt(LineupPlace(5))->fateList.size();
    // The fate is still grey here; the same line is read again once the partner stands.
    EXPECT_NE(fateMarkup(game, "雷千霆").find("#8d8d8d"), std::string::npos);
    game.tap("pop_lineup_details/btnClose");

    game.tap("sys_lineup/imgRW7");
    game.expectText("pop_lineup_add/imgBG#1", "与殷红绡激活合璧");
    game.expectText("pop_lineup_add/imgBG#1", "[激活缘分+2]");
    EXPECT_FALSE(game.shows("pop_lineup_add", "凌霜华")) << "a second copy of a kind that stands";
    game.tap("pop_lineup_add/imgBG@雷千霆/btnAdd");
    game.waitForGone("pop_lineup_add");
    game.expectText("sys_lineup/txtName", "雷千霆");
    EXPECT_EQ(game.textOf("sys_lineup/pnlDown/txtSX1"),
              std::to_string(*model<LineupModel>().gridAt(LineupPlace(7))->fightPoint));
    game.expectText("pop_lineup_combine", "天雷地火");
    EXPECT_EQ(skeletonsBelow(game.waitFor("sys_lineup/pnlPage7")), 1);
    game.wait(0.5);
    game.tapAt({360, 200});
    game.waitForGone("pop_lineup_combine");

    // A drag to the right goes back one place, so two of them lead from place 7 to place 5, whose
    // fates were read before.
    game.drag("sys_lineup/pnlClick", {160, 0});
    game.expectText("sys_lineup/txtName", "陆惊鸿");
    game.drag("sys_lineup/pnlClick", {160, 0});
    game.expectText("sys_lineup/txtName", "殷红绡");
    EXPECT_FALSE(game.isShown("pop_lineup_details")) << "a swipe is no tap";
    game.tap("sys_lineup/pnlClick");
    EXPECT_GT(model<LineupModel>().gridAt(LineupPlace(5))->fateList.size(), fatesBefore);
    EXPECT_NE(fateMarkup(game, "雷千霆").find("#20a539"), std::string::npos);

    // The details turn page by page, each with its figure, and the leader cannot be replaced.
    const auto& pages = dynamic_cast<const PageView&>(game.waitFor("pop_lineup_details/vwPage"));
    // Opened from place 5, the popup reaches the leader at place 1 after four turns back, which
    // the name and the refused change below rely on. Page indexes start at 0 and node names at 1,
    // so index 3 is pnlPage4.
    for (int page = 0; page < 4; ++page) {
        game.drag("pop_lineup_details/vwPage", {250, 0});
        game.wait(0.5);
        const int shown = pages.getCurrentPageIndex();
        EXPECT_EQ(skeletonsBelow(game.waitFor(fmt::format("pop_lineup_details/pnlPage{}", shown + 1))), 1) << shown;
    }
    game.expectText("pop_lineup_details/lblName", "云中客+3");
    EXPECT_FALSE(game.canTap("pop_lineup_details/btnChange"));
}

TEST(LineupJourney, APageKeepsOneFigureAndChangedValuesWaitForTheirFloater) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.wait(1);
    EXPECT_TRUE(hasDot(game, "sys_lineup/pnlZB1")) << "a better weapon lies in the bag";
    EXPECT_FALSE(hasDot(game, "sys_lineup/pnlZB2"));

    game.tap("sys_lineup/imgRW2");
    // Has the page refreshed while its figure already stands, so a figure added without removing
    // the old one would be counted as 2.
    lineupHooks().EVENT_CHANGE_GONG.fire();
    game.wait(1);
    for (const char* page : {"pnlPage1", "pnlPage2"}) {
        EXPECT_EQ(skeletonsBelow(*game.waitFor("sys_lineup").findByName(page)), 1) << page;
    }
    // The replacement takes the same place, so page 2 has to drop one figure for another.
    game.tap("sys_lineup/btnR3");
    game.tap("pop_lineup_add/imgBG@铁罗汉/btnAdd");
    game.expectText("sys_lineup/txtName", "铁罗汉");
    game.wait(1);
    EXPECT_EQ(skeletonsBelow(game.waitFor("sys_lineup/pnlPage2")), 1);

    const std::string before = game.textOf("sys_lineup/pnlDown/txtSX1");
    // Taking off the first piece of equipment on the server changes the disciple's values without
    // a tap in the client, so what follows tests the display alone.
    game.serve([&] {
        standin::gridOf(player, GridId(2)).equips[0] = {};
        standin::refreshLineup(player);
    });
    model<LineupModel>().EVENT_MEMBER_PLACED.fire();
    // The old value has to stand 1.5 s after the event and the new one has to show by 2.1 s (1.5 +
    // 0.6). Shortening the first wait weakens the check that the change is held back.
    game.wait(1.5);
    EXPECT_EQ(game.textOf("sys_lineup/pnlDown/txtSX1"), before);
    game.wait(0.6);
    EXPECT_NE(game.textOf("sys_lineup/pnlDown/txtSX1"), before);

    game.tap("sys_lineup/imgRW6");
    game.tap("sys_lineup/btnR4");
    game.expectToast("集齐四件装备，即可开启武学大师。");
    game.tap("sys_lineup/pnlZB3");
    game.tap("sys_equip_change/btn_dress1");
    game.waitFor(sys_lineup);
    // Read from the server's record, so the dressing has to have reached it. Slots count from 0
    // there: pnlZB3 is equips[2].
    EXPECT_TRUE(standin::gridOf(player, GridId(6)).equips[2]);
}

TEST(LineupJourney, AFigureThatLoadsLateDoesNotReplaceItsSuccessor) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/imgRW2");
    game.wait(1);
    const auto& figure = dynamic_cast<DiscipleFigure&>(game.waitFor("sys_lineup/pnlPage2/pageModel"));
    // Kept as text, because the armature it comes from is replaced during the test.
    const std::string standing = figure.armature()->getId().text();
    // Swaps the disciple in the client's bag and announces the lineup as loaded, so that the
    // figure is drawn again from the models without a request to the server.
    const auto showAs = [](const Item& disciple) {
        model<BagModel>().updateBagInfo({.bagType = BagType::DISCIPLE, .itemList = std::vector{disciple}});
        model<LineupModel>().EVENT_LINEUP_LOADED.fire();
    };

    // A copy, so the original can be put back after the bag has changed. The stranger differs in
    // goodsId alone and therefore still counts as the disciple in place 2.
    const Item disciple = model<BagModel>().item(standin::gridOf(player, GridId(2)).discItemId);
    Item stranger = disciple;
    stranger.goodsId = GoodsId(350014);
    showAs(stranger);
    // If the stranger's skeleton were already there, no late load would be left to test, so the
    // test stops here.
    ASSERT_EQ(figure.armature(), nullptr) << "its skeleton is still loading";
    // Follows with no wait between, while the stranger's load is still under way; the second after
    // it gives both loads time to end, and the first disciple's skeleton has to be the one that
    // stands.
    showAs(disciple);
    game.wait(1);
    EXPECT_EQ(figure.armature()->getId().text(), standing);
}

TEST(LineupJourney, ANewcomerIsToldWhenPlacesOpen) {
    Game game;
    game.enter("newcomer");
    viewMgr().showUI(sys_lineup);
    game.tap("sys_lineup/imgRW3");
    game.expectToast("2级可上阵第3人");
    // The next locked place is shown with its mark, the one after it not at all.
    EXPECT_TRUE(game.isShown("sys_lineup/imgRW4/imgYF"));
    EXPECT_FALSE(game.isShown("sys_lineup/imgRW5"));

    game.wait(1);
    // There is no place before the leader, so this drag leaves him selected; the opposite one then
    // leads to the empty place 2, which has no values to show.
    game.drag("sys_lineup/pnlClick", {160, 0});
    game.expectText("sys_lineup/txtLv", "Lv.1");
    game.drag("sys_lineup/pnlClick", {-160, 0});
    game.wait(1);
    EXPECT_FALSE(game.isShown("sys_lineup/pnlDown"));
    game.tap("sys_lineup/pnlPage2/pnlAdd");
    game.waitFor("pop_lineup_add/pnlNull");
}

TEST(LineupJourney, ANewcomersBattleOrderOffersOnlyTheOpenPlace) {
    Game game;
    game.enter("newcomer");
    viewMgr().showUI(sys_lineup);
    game.tap("sys_lineup/btnBuZhen");
    game.expectText("pop_lineup_embattle/pnlDisciple", "Lv.1");
    EXPECT_EQ(game.findAll("pop_lineup_embattle/pnlAdd").size(), 1u);
    EXPECT_EQ(game.findAll("pop_lineup_embattle/pnlLock").size(), 4u);
}

TEST(LineupJourney, TipsLeadToRaisingAndOutOfTheFateSlot) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const ItemId resting = standin::lineupOf(player).fateLineupList[0];

    // Makes the service name this disciple as the one being transmigrated, which turns the raising
    // button into a toast. The empty id set afterwards lifts that, and the same button then leads
    // to the details.
    service<Transmigration>().getNowChangeData = [resting] { return resting; };
    viewMgr().showUI(pop_lineup_tips, {.itemId = resting});
    game.tap("pop_lineup_tips/btnCZ4");
    game.expectToast("上仙，该道友正在转生中");
    service<Transmigration>().getNowChangeData = [] { return ItemId{}; };
    game.wait(0.3);
    game.tap("pop_lineup_tips/btnCZ4");
    game.expectText(sys_disciple_detailed, "龙力丹");

    viewMgr().showUI(pop_lineup_yuanfen_tips, {.YFindex = FateSlot(1), .itemId = resting});
    game.tap("pop_lineup_yuanfen_tips/btnYFChange");
    // A fate slot's list does not advertise a combination, unlike the list for a standing place.
    EXPECT_FALSE(game.shows("pop_lineup_add", "激活合璧"));
    game.tap("pop_lineup_add/imgBG@雷千霆/btnAdd");
    const ItemId placed = model<LineupModel>().getFateDataFormIndex(FateSlot(1));
    EXPECT_EQ(model<BagModel>().getDiscipleGoodsIdByItemId(placed), GoodsId(350014));

    // Opened again with the id now in the slot, since the earlier disciple has left it; the button
    // then has to empty the slot.
    viewMgr().showUI(pop_lineup_yuanfen_tips, {.YFindex = FateSlot(1), .itemId = placed});
    game.tap("pop_lineup_yuanfen_tips/btnYFArray");
    EXPECT_FALSE(model<LineupModel>().getFateDataFormIndex(FateSlot(1)));
}

}  // namespace
}  // namespace cloudstep
