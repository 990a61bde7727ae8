#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/bag.h"
#include "pb/errors/system.h"
#include "pb/roleshop.h"
#include "pb/xiange.h"
#include "standin/features/bag.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/shapes.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

constexpr GoodsId kToken{112022};
constexpr GoodsId kTianGang{119206};

Amount tokens() {
    return model<BagModel>().getGoodsCountById(kToken);
}
size_t starElements() {
    return model<GodGridModel>().getXianyunBagData().size();
}

void openGodGrids(Game& game, Amount tokensHeld = 12) {
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::spend(player, {{kToken, standin::countOf(player, kToken) - tokensHeld}}); });
    game.tap("sys_main/btnXingGe");
    game.waitFor("sys_god_grid_main");
}

void openSearch(Game& game) {
    openGodGrids(game);
    // The first time, the entry flares once before it takes taps.
    game.wait(2);
    game.tap("sys_god_grid_main/pnlCenter");
    game.waitFor("sys_search_xianyuan");
}

// The part of a cell of that name that it shows, if it does.
const Node* findIn(const Node& cell, std::string_view name) {
    for (const auto& held : cell.ownedNodes()) {
        if (!held->isVisible()) continue;
        if (held->getName() == name) return held.get();
        if (const Node* part = findIn(*held, name)) return part;
    }
    return nullptr;
}

void closeRewards(Game& game, std::string_view popup = "pop_tips_goods") {
    game.waitFor(popup);
    tapUntilGone(game, popup);
}

TEST(StarElementJourney, TheFreeTryComesFirstThenTokensThenTheirSources) {
    Game game;
    openSearch(game);
    game.expectText("sys_search_xianyuan/txtMoneyCount", "12");
    EXPECT_TRUE(game.isShown("sys_search_xianyuan/txtFree"));
    const size_t held = starElements();

    // Tapped twice while the first is out, one search goes, and the free try pays for it.
    game.tap("sys_search_xianyuan/btnSearchOne", 2);
    game.waitFor("pop_tips_goods");
    EXPECT_EQ(game.server().count(M_XianGe::search), 1u);
    EXPECT_EQ(tokens(), 12);
    EXPECT_EQ(starElements(), held + 1);
    closeRewards(game);
    EXPECT_FALSE(game.isShown("sys_search_xianyuan/txtFree"));
    game.expectText("sys_search_xianyuan/txtPrice", "1");
    game.expectText("sys_search_xianyuan/txtPriceTen", "5");

    for (int round = 0; round < 2; ++round) {
        game.tap("sys_search_xianyuan/btnSearchTen");
        closeRewards(game, "pop_tips_goods_list");
    }
    EXPECT_EQ(starElements(), held + 21);
    game.expectText("sys_search_xianyuan/txtMoneyCount", "2");

    // Two tokens are short of a ten-search, whatever the price shown: their sources open instead.
    game.tap("sys_search_xianyuan/btnSearchTen");
    game.waitFor("pop_item_approach");
    EXPECT_EQ(game.server().count(M_XianGe::search), 3u);
}

TEST(StarElementJourney, ARefusedOrStalledSearchGivesTheButtonsBack) {
    Game game;
    openSearch(game);
    game.server().refuse(M_XianGe::search, SystemError::illegalOperation);
    game.tap("sys_search_xianyuan/btnSearchOne");
    game.expectToast("非法操作");
    EXPECT_TRUE(game.canTap("sys_search_xianyuan/btnSearchOne"));
    EXPECT_FALSE(game.isShown("pop_tips_goods"));

    // A slow search holds both buttons until its finds have shown.
    game.server().delay(M_XianGe::search, 2);
    game.tap("sys_search_xianyuan/btnSearchTen");
    EXPECT_FALSE(game.canTap("sys_search_xianyuan/btnSearchOne"));
    EXPECT_FALSE(game.canTap("sys_search_xianyuan/btnSearchTen"));
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_XianGe::search), 2u);
    closeRewards(game, "pop_tips_goods_list");
    EXPECT_TRUE(game.canTap("sys_search_xianyuan/btnSearchTen"));
    game.expectText("sys_search_xianyuan/txtMoneyCount", "7");
}

TEST(StarElementJourney, TheBagFiltersByQualityAndLeadsToTheInlay) {
    Game game;
    openGodGrids(game);
    game.tap("sys_god_grid_main/btnBaoGuo");
    game.expectText("sys_godgrid_bag/txtNumber", "6/200");
    // The highest quality first.
    game.expectText("sys_godgrid_bag/pnlCell#1/txtName", "天罡星元");

    game.tap("sys_godgrid_bag/btn_type5");
    game.expectText("sys_godgrid_bag/txtNumber", "2/200");
    game.tap("sys_godgrid_bag/btn_type3");
    game.expectText("sys_godgrid_bag/txtNumber", "2/200");
    EXPECT_TRUE(game.isShown("sys_godgrid_bag/pnlCell@破军星元"));
    EXPECT_FALSE(game.isShown("sys_godgrid_bag/pnlCell@天罡星元"));

    game.tap("sys_godgrid_bag/pnlCell@镇岳星元/btnMore");
    game.tap("sys_godgrid_bag/btnCZ1");
    game.waitFor("sys_god_grid_frame/pnlGood@回春星元");
    // Back on the bag, the filter still holds.
    game.tap("sys_god_grid_frame/btnClose");
    game.expectText("sys_godgrid_bag/txtNumber", "2/200");
}

TEST(StarElementJourney, TheShopSellsWhatTheLevelAllowsWhileTheQiLasts) {
    Game game;
    openSearch(game);
    game.tap("sys_search_xianyuan/btnShop");
    game.expectText("sys_godgrid_shop/txtConsum", "2400");
    // The row for level 60 is not offered to a role of 50.
    game.waitFor("sys_godgrid_shop/pnlItem@天罡星元");
    EXPECT_EQ(game.findAll("sys_godgrid_shop/pnlItem").size(), 2u);

    game.tap("sys_godgrid_shop/pnlItem@天罡星元/btnConvert");
    game.tap("pop_bloody_good_buy/btnSure");
    game.expectText("sys_godgrid_shop/txtConsum", "1200");
    // Bought out for the day, it shows the sold-out mark in place of its button.
    closeRewards(game);
    game.waitFor("sys_godgrid_shop/pnlItem@天罡星元/imgState");
    EXPECT_FALSE(game.isShown("sys_godgrid_shop/pnlItem@天罡星元/btnConvert"));

    game.tap("sys_godgrid_shop/btnItem2");
    game.waitFor("sys_godgrid_shop/pnlItem@回春星元");
    for (int bought = 0; bought < 3; ++bought) {
        game.tap("sys_godgrid_shop/pnlItem@惊雷星元/btnConvert");
        game.tap("pop_bloody_good_buy/btnSure");
        game.waitForGone("pop_bloody_good_buy");
        closeRewards(game);
    }
    game.expectText("sys_godgrid_shop/txtConsum", "0");
    game.tap("sys_godgrid_shop/pnlItem@回春星元/btnConvert");
    game.expectToast("鸿蒙之气不足");
    EXPECT_FALSE(game.isShown("pop_bloody_good_buy"));
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::HMZHIQI), 0);
}

// Free star elements better than a grid's own light that grid, its overview's inlay button and the main screen's
// entry; the free search lights its button until it is spent.
TEST(StarElementJourney, DotsLeadToWhatCanBeDone) {
    Game game;
    openGodGrids(game);
    game.tap("sys_god_grid_main/btn_close");
    game.waitFor("sys_main/btnXingGe/redDot");
    game.tap("sys_main/btnXingGe");
    game.waitFor("sys_god_grid_main/pnlGodGridItem1/imgBg/redDot");
    game.tap("sys_god_grid_main/btnAttribute");
    game.waitFor("sys_god_grid_info/btnGoto3/redDot");
    game.tap("sys_god_grid_info/btnGoto3");
    game.tap("sys_god_grid_frame/pnlGood@天罡星元");
    game.tap("sys_god_grid_frame/btnQD");
    game.expectToast("恭喜上仙，赋元成功");
    // Grid 1 now holds the best there is.
    game.waitForGone("sys_god_grid_frame/pnlGodGridItem1/imgBg/redDot");
    game.tap("sys_god_grid_frame/btnClose");

    game.wait(2);
    game.tap("sys_god_grid_main/pnlCenter");
    game.waitFor("sys_search_xianyuan/btnSearchOne/redDot");
    game.tap("sys_search_xianyuan/btnSearchOne");
    game.waitFor("pop_tips_goods");
    closeRewards(game);
    EXPECT_FALSE(game.isShown("sys_search_xianyuan/btnSearchOne/redDot"));
}

// Pushed records of a goods that no row names, or of fewer than none, are no star elements.
TEST(StarElementJourney, AHostileBagPushLeavesTheStarElementsAsTheyWere) {
    const ExpectedFaults faults;
    Game game;
    openGodGrids(game);
    standin::Player& player = game.server().player("veteran");
    const Amount held = model<BagModel>().getGoodsCountById(kTianGang);
    M_Bag::BagInfo push{.bagType = BagType::GOD_GRID};
    push.itemList.push_back({.itemId = ItemId(880001), .goodsId = GoodsId(9999999), .count = 1});
    push.itemList.push_back({.itemId = ItemId(880002), .goodsId = kTianGang, .count = -5});
    game.serve([&] { player.push(M_Bag::onSynItems, push); });
    game.awaitReplies();
    EXPECT_TRUE(faults.mention("880001"));
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kTianGang), held);
    game.tap("sys_god_grid_main/btnBaoGuo");
    game.expectText("sys_godgrid_bag/txtNumber", "6/200");
    EXPECT_EQ(game.findAll("sys_godgrid_bag/pnlCell@天罡星元").size(), 1U);
}

// On the inlay's and the devouring's pages, at rest, each star that its grid's view shows at all shows the better
// part of its picture, so that the mark of a worn one never stands over a star cut away.
TEST(StarElementShapes, AStarThatTheGridShowsShowsTheBetterPartOfItsPicture) {
    forEachShape([](Game& game) {
        game.enter("veteran");
        game.tap("win_botton/btnZhenRong");
        game.tap("sys_lineup/btnR8");
        game.tap("sys_god_grid_main/btnAttribute");
        game.tap("sys_god_grid_info/btnGoto1");
        for (const char* tab : {"imgBtn3", "imgBtn4"}) {
            SCOPED_TRACE(tab);
            game.tap(fmt::format("sys_god_grid_frame/nodeTopBar/{}", tab));
            game.wait(0.5);
            const Node& grid = game.waitFor("sys_god_grid_frame/vmLst1");
            const Node* scroll = grid.getParent();
            while (scroll->getName() != "pnlContent") scroll = scroll->getParent();
            const Rect view = scroll->getWorldBox();
            size_t worn = 0;
            for (const auto& cell : grid.ownedNodes()) {
                const Node* star = findIn(*cell, "itemNode");
                if (!cell->isVisible() || !star) continue;
                const Rect picture = star->getWorldBox();
                const float seen = std::min(picture.maxY(), view.maxY()) - std::max(picture.minY(), view.minY());
                const Node* mark = findIn(*cell, "imgDressed");
                if (mark && mark->getWorldBox().intersects(view)) ++worn;
                if (seen <= 0) continue;
                EXPECT_GE(seen, picture.height * 0.6F)
                    << "a star" << (mark ? " worn" : "") << " shows " << seen << " of its " << picture.height
                    << " at y " << picture.minY() << ".." << picture.maxY() << " in its view at y " << view.minY()
                    << ".." << view.maxY();
            }
            EXPECT_EQ(worn, 1U) << "the worn star's mark is not in sight";
        }
    });
}
}  // namespace
}  // namespace cloudstep
