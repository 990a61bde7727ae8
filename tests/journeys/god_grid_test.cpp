#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/scene/stage.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "pb/errors/system.h"
#include "pb/xiange.h"
#include "standin/features/xiange.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr float kRowPitch = 101;

void dragRow(Game& game, int from, int to) {
    game.drag(fmt::format("pop_god_grid_embattle/lblRank#{}", from),
              {0, static_cast<float>(from - to) * (kRowPitch - 1)}, 0.6);
    game.awaitReplies();
}

GridId servedBy(int grid) {
    return model<GodGridModel>().getRecord(grid)->lineupIdx;
}

void openFromLineup(Game& game) {
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR8");
    game.expectText("sys_god_grid_main/lblName", "天枢");
}

constexpr GoodsId kSand{119101};
constexpr GoodsId kStone{119102};
constexpr GoodsId kCrystal{119103};

std::string levelUp(std::string_view widget) {
    return fmt::format("sys_god_grid_frame/{}", widget);
}

// The level-up page of a grid, with the exp that the server gives it first.
void openLevelUp(Game& game, int grid, std::optional<Amount> exp = {}) {
    openFromLineup(game);
    if (exp) {
        GodGridRecord record = *model<GodGridModel>().getRecord(grid);
        record.exp = *exp;
        game.serve([&] { standin::setGodGrid(game.server().player("veteran"), record); });
        ctrl<GodGridCtrl>().reqXianGeList();
        game.awaitReplies();
    }
    // The grid in view is the first; another opens its overview at a second tap.
    if (grid == 1) game.tap("sys_god_grid_main/btnAttribute");
    for (int tap = 1; grid != 1 && tap <= 2; ++tap)
        game.tap(fmt::format("sys_god_grid_main/pnlGodGridItem{}/pnlAll", grid));
    game.tap("sys_god_grid_info/btnGoto1");
    game.expectText(levelUp("lbl_jieduan"), fmt::format("{}级", *model<GodGridModel>().getRecord(grid)->level));
}

std::vector<Amount> levelUpCounts(Game& game) {
    std::vector<Amount> counts;
    for (const auto& sent : game.server().received(M_XianGe::levelUp)) {
        for (const Goods& goods : sent.goodsList) counts.push_back(goods.count);
    }
    return counts;
}

// Plays frames for a while, noting each "+exp" that rises from the exp bar as it appears.
class Floaters {
public:
    explicit Floaters(Game& game) : _game(game) {}

    void watch(double seconds) {
        _game.waitUntil(
            [this] {
                look();
                return false;
            },
            seconds);
    }
    const std::vector<std::string>& seen() const { return _seen; }
    Amount total() const {
        Amount sum = 0;
        for (const std::string& gain : _seen) sum += std::stoll(gain.substr(1));
        return sum;
    }
    // Whether every floater seen was drawn as the page draws its gains: 26 points, outlined in black.
    bool allLookAlike() const { return _unlike == 0; }

private:
    void look() {
        std::set<const Node*> rising;
        if (const Node* label = _game.find(levelUp("lbl_exp"))) {
            for (const Node* child : label->getChildren()) {
                const auto* gain = dynamic_cast<const Text*>(child);
                if (!gain) continue;
                rising.insert(gain);
                if (_rising.contains(gain)) continue;
                _seen.push_back(gain->getString());
                const TextStyle& style = gain->getStyle();
                _unlike += style.size != 26 || style.outlineWidth <= 0 || style.outlineColor != Color::black;
            }
        }
        _rising = std::move(rising);
    }

    Game& _game;
    std::set<const Node*> _rising;
    std::vector<std::string> _seen;
    int _unlike = 0;
};

Vec2 centreOf(Game& game, std::string_view target) {
    return game.waitFor(target).getWorldBox().center();
}

// Holds the first material for a while, then lets what it fed land and be answered.
void holdSand(Game& game, Floaters& floaters, double seconds) {
    const Vec2 panel = centreOf(game, levelUp("pnlGoods1"));
    stage().beginTouch(panel);
    floaters.watch(seconds);
    stage().endTouch(panel);
    floaters.watch(1.5);
    game.awaitReplies();
}

TEST(GodGridJourney, AGridIsChosenThenOverlooked) {
    Game game;
    openFromLineup(game);
    game.expectText("sys_god_grid_main/txtBelong", "云中客");
    game.expectText("sys_god_grid_main/txtStar", "15%(+1.5%)几率");

    game.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll");
    game.expectText("sys_god_grid_main/lblName", "天玑");
    game.expectText("sys_god_grid_main/txtBelong", "祝炎");
    game.expectText("sys_god_grid_main/txtStar", "暂无可装备星元");
    EXPECT_FALSE(game.isShown("sys_god_grid_info"));
    // A locked grid takes no tap.
    EXPECT_FALSE(game.canTap("sys_god_grid_main/pnlGodGridItem7/pnlAll"));
    game.expectText("sys_god_grid_main/pnlGodGridItem7/lblLock", "60级开启");

    // Tapped twice in a row, the selected grid opens one overview.
    game.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll", 2);
    game.expectText("sys_god_grid_info/lblName", "天玑");
    game.expectText("sys_god_grid_info/pnl_tag1/lblLevel", "Lv.9");
    game.expectText("sys_god_grid_info/pnl_tag2/lblLevel", "10%");
    game.drag("sys_god_grid_info/pageView", {-300, 0});
    game.expectText("sys_god_grid_info/lblName", "天权");
    game.expectText("sys_god_grid_info/pnl_tag1/lblLevel", "Lv.4");
}

// The inlaid element's badge pins to the grid's head, clear of the glyph of the grid's name that the card's ground
// writes up to two fifths of its height, where it covered half of the glyph (枢 read as 松).
TEST(GodGridJourney, TheInlaidElementsBadgeLeavesTheNameGlyphClear) {
    Game game;
    openFromLineup(game);
    const Node& card = game.waitFor("sys_god_grid_main/pnlGodGridItem1/pnlAll");
    const Node& badge = game.waitFor("sys_god_grid_main/pnlGodGridItem1/pnlIcon");
    const float bottom = card.convertToWorldSpace({}).y;
    const float top = card.convertToWorldSpace({0, card.getContentSize().height}).y;
    EXPECT_GT((badge.convertToWorldSpace({}).y - bottom) / (top - bottom), 0.4F);
}

TEST(GodGridJourney, ServedGridsAreExchangedAndARefusalPutsTheRowsBack) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/btnBuZhen");
    dragRow(game, 2, 3);
    EXPECT_EQ(servedBy(2), GridId(3));
    EXPECT_EQ(servedBy(3), GridId(2));
    EXPECT_EQ(model<GodGridModel>().getRecord(2)->level, 16);
    EXPECT_EQ(game.server().count(M_XianGe::swapLineueDisc), 1u);

    // Refused, the dragged rows go back to whom the grids serve.
    game.server().refuse(M_XianGe::swapLineueDisc, SystemError::illegalOperation);
    dragRow(game, 5, 3);
    game.expectToast("非法操作");
    // Row 3 shows again whom grid 3 serves, though the drag had put another there.
    game.expectText("pop_god_grid_embattle/pnlEmbattle@凌霜华/lblRank", "3");
    game.expectText("pop_god_grid_embattle/pnlEmbattle@殷红绡/lblRank", "5");
    game.expectText("pop_god_grid_embattle/pnlEmbattle@祝炎/lblRank", "2");
    EXPECT_EQ(servedBy(5), GridId(5));

    // A slow reply still lands when the popup has gone.
    game.server().delay(M_XianGe::swapLineueDisc, 1.5);
    game.drag("pop_god_grid_embattle/lblRank#4", {0, -(kRowPitch - 1)}, 0.6);
    game.tap("pop_god_grid_embattle/btnQD");
    game.waitForGone("pop_god_grid_embattle");
    game.awaitReplies();
    EXPECT_EQ(servedBy(4), GridId(5));
    game.tap("sys_god_grid_main/pnlGodGridItem2/pnlAll");
    game.expectText("sys_god_grid_main/txtBelong", "祝炎");
}

TEST(GodGridJourney, MaterialsFedByTapsAndAHoldRaiseTheLevel) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll");
    game.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll");
    game.tap("sys_god_grid_info/btnGoto1");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "9级");
    game.expectText("sys_god_grid_frame/lbl_exp", "63/420");
    const Amount sand = model<BagModel>().getGoodsCountById(kSand);

    // Three quick taps feed three, and the bar moves before the server answers.
    game.tap("sys_god_grid_frame/pnlGoods1", 3);
    game.expectText("sys_god_grid_frame/lbl_exp", "93/420");
    game.wait(1);
    game.awaitReplies();
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kSand), sand - 3);
    EXPECT_LE(game.server().count(M_XianGe::levelUp), 2u);
    EXPECT_EQ(model<GodGridModel>().getRecord(3)->exp, 93);

    // Fed and held back by the spacing of requests, the second goes out for its own grid at the switch.
    game.tap("sys_god_grid_frame/pnlGoods1", 2);
    // Once both have landed: what is still on its way at a switch is not fed.
    game.wait(0.1);
    game.tap("sys_god_grid_frame/btn_sRight");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "4级");
    game.awaitReplies();
    EXPECT_EQ(model<GodGridModel>().getRecord(3)->exp, 113);
    EXPECT_EQ(model<GodGridModel>().getRecord(4)->exp, 28);
    game.tap("sys_god_grid_frame/btn_sLeft");
    game.expectText("sys_god_grid_frame/lbl_exp", "113/420");

    // Held, the big ones carry it past the level, which the server then gives.
    game.hold("sys_god_grid_frame/pnlGoods4", 1.5);
    game.awaitReplies();
    const GodGridRecord& fed = *model<GodGridModel>().getRecord(3);
    EXPECT_GT(fed.level, 10);
    game.expectText("sys_god_grid_frame/lbl_jieduan", fmt::format("{}级", *fed.level));
    EXPECT_LT(model<BagModel>().getGoodsCountById(GoodsId(119104)), 202);
}

TEST(GodGridJourney, OneKeyRisesAsFarAsTheRoleAllows) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto1");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "28级");
    game.tap("sys_god_grid_frame/btn_keyRefine");
    game.expectText("pop_once_god_tupo/lbl_nextLv", "29");
    // The grid's name in the colour of its quality.
    const auto& name = dynamic_cast<const Text&>(game.waitFor("pop_once_god_tupo/lbl_name"));
    EXPECT_EQ(name.getTextColor(), getColorByQuality(model<GodGridModel>().getRecord(1)->quality));
    game.tap("pop_once_god_tupo/btn_aTen");
    game.tap("pop_once_god_tupo/btn_aTen");
    game.expectText("pop_once_god_tupo/lbl_nextLv", "49");
    // Level 51 asks for a role of level 51.
    game.tap("pop_once_god_tupo/btn_aTen");
    game.expectToast("已达到突破上限");
    game.expectText("pop_once_god_tupo/lbl_addLv", "22");
    game.tap("pop_once_god_tupo/btn_lTen");
    game.expectText("pop_once_god_tupo/lbl_addLv", "12");
    game.tap("pop_once_god_tupo/btn_add");
    game.tap("pop_once_god_tupo/btn_confirm");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "41级");
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->level, 41);
}

TEST(GodGridJourney, AQualityStepIsPaidAndARefusalChangesNothing) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto1");
    game.tap("sys_god_grid_frame/nodeTopBar/imgBtn2");
    game.expectText("sys_god_grid_frame/lblBeforeTitle", "提品7阶");
    game.expectText("sys_god_grid_frame/txtMidBottom", "达到提品9阶天枢提升至紫色品质");
    const Amount silver = model<BagModel>().getGoodsCountById(GoodsId(100001));

    game.server().refuse(M_XianGe::breakUp, SystemError::illegalOperation);
    game.tap("sys_god_grid_frame/btnTupo");
    game.expectToast("非法操作");
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->breakLv, 7);
    // The step held the grids still for a while.
    game.tap("sys_god_grid_frame/btn_sRight");
    game.expectText("sys_god_grid_frame/lblBeforeTitle", "提品7阶");

    game.wait(1.3);
    game.tap("sys_god_grid_frame/btnTupo");
    game.expectText("sys_god_grid_frame/lblBeforeTitle", "提品8阶", 5);
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->breakLv, 8);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(100001)), silver - 90000);
}

TEST(GodGridJourney, AStarElementIsChosenAndInlaid) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/pnlGodGridItem2/pnlAll");
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto1");
    game.tap("sys_god_grid_frame/nodeTopBar/imgBtn3");
    game.expectText("sys_god_grid_frame/txtDesM", "暂无装备星元,无属性加成");
    // The one that grid 1 holds cannot be inlaid again.
    game.tap("sys_god_grid_frame/pnlGood@破军星元");
    game.expectToast("此星元已装备，无法再次赋元");
    game.tap("sys_god_grid_frame/btnQD");
    game.expectToast("请选择一个有效星元赋元");

    game.tap("sys_god_grid_frame/pnlGood@天罡星元");
    game.expectText("sys_god_grid_frame/txtDesR", "反弹三成伤害");
    game.tap("sys_god_grid_frame/btnQD");
    game.expectToast("恭喜上仙，赋元成功");
    const ItemId inlaid = *model<GodGridModel>().getRecord(2)->xianyuan;
    EXPECT_EQ(model<GodGridModel>().getXianyuanIdByItemId(inlaid), GoodsId(119206));
    game.expectText("sys_god_grid_frame/txtDesM", "反弹三成伤害");
    EXPECT_TRUE(game.isShown("sys_god_grid_frame/pnlGood@天罡星元/imgDressed"));
}

TEST(GodGridJourney, PickedStarElementsAreDevoured) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto4");
    game.expectText("sys_god_grid_frame/lbl_exp", "40/250");
    game.expectText("sys_god_grid_frame/lblB1", "2%");
    game.expectText("sys_god_grid_frame/lbAdd", "0.5%");
    game.tap("sys_god_grid_frame/btnUp");
    game.expectToast("请添加道具");
    game.tap("sys_god_grid_frame/pnlGoods1@破军星元");
    game.expectToast("该星元已被装备，无法噬元");

    // Picked, unpicked and picked again: the preview follows, and the price of the exp in silver.
    game.tap("sys_god_grid_frame/pnlGoods1@天罡星元");
    game.expectText("sys_god_grid_frame/lbl_exp", "400/250");
    game.expectText("sys_god_grid_frame/lblHaveNum", "7200");
    game.tap("sys_god_grid_frame/pnlGoods1@天罡星元");
    game.expectText("sys_god_grid_frame/lbl_exp", "40/250");
    game.tap("sys_god_grid_frame/pnlGoods1@天罡星元");
    game.tap("sys_god_grid_frame/btnUp");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "噬元4级");
    game.expectText("sys_god_grid_frame/lbl_exp", "150/300");
    EXPECT_FALSE(game.isShown("sys_god_grid_frame/pnlGoods1@天罡星元"));
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->inlayLv, 4);
}

// Grids of a level below the first, and of a quality and steps out of range, show as the first level and the
// nearest quality, and can be chosen.
TEST(GodGridJourney, GridsOfLevelsAndQualitiesOutOfRangeShowAsTheNearest) {
    Game game;
    openFromLineup(game);
    standin::Player& player = game.server().player("veteran");
    game.serve([&] {
        standin::setGodGrid(player, {.idx = 1,
                                     .lineupIdx = GridId(1),
                                     .level = 0,
                                     .exp = -9,
                                     .quality = -1,
                                     .breakLv = -2,
                                     .inlayLv = 99,
                                     .inlayExp = -1});
        standin::setGodGrid(player, {.idx = 2, .lineupIdx = GridId(2), .level = -5, .quality = 99, .breakLv = 99});
    });
    ctrl<GodGridCtrl>().reqXianGeList();
    game.expectText("sys_god_grid_main/pnlGodGridItem1", "Lv.1");
    game.expectText("sys_god_grid_main/txtAttr1", "攻击 30(+0%)");
    game.tap("sys_god_grid_main/pnlGodGridItem2/pnlAll");
    game.expectText("sys_god_grid_main/lblName", "天璇");
    game.expectText("sys_god_grid_main/pnlGodGridItem2", "Lv.1");
}

// A hold feeds in batches of 1, then 3, then 6: each goes out as one request when its last item lands, with one
// floater of the exp of all its items.
TEST(GodGridJourney, AHeldMaterialGoesOutABatchAtATime) {
    Game game;
    openLevelUp(game, 1);
    game.expectText(levelUp("lbl_exp"), "196/1180");
    const Amount sand = model<BagModel>().getGoodsCountById(kSand);
    Floaters floaters(game);
    holdSand(game, floaters, 6);

    ASSERT_FALSE(floaters.seen().empty());
    EXPECT_EQ(floaters.seen().front(), "+10");
    EXPECT_THAT(floaters.seen(), testing::Contains("+30"));
    EXPECT_EQ(floaters.seen().back(), "+60");
    EXPECT_TRUE(floaters.allLookAlike());
    // Batches of 6 land 0.6 s apart, each free of the 0.3 s spacing of requests.
    const std::vector<Amount> sent = levelUpCounts(game);
    ASSERT_GE(sent.size(), 3U);
    EXPECT_THAT(std::vector(sent.end() - 3, sent.end()), testing::Each(6));
    const Amount fed = std::accumulate(sent.begin(), sent.end(), Amount(0));
    EXPECT_EQ(floaters.total(), fed * 10);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kSand), sand - fed);
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->exp, 196 + fed * 10);
    game.expectText(levelUp("lbl_exp"), fmt::format("{}/1180", 196 + fed * 10));
}

// A batch of 3 that carries the bar past the level: the 2 that reached it are sent with their floater as the bar
// crosses, and the page waits for the server's level; the third is sent with its own floater when it lands.
TEST(GodGridJourney, ACrossingSendsWhatReachedItAndTheRestWhenTheBatchHasLanded) {
    Game game;
    openLevelUp(game, 1, 840);
    Floaters floaters(game);
    holdSand(game, floaters, 3.6);

    const auto& seen = floaters.seen();
    const bool split = !std::ranges::search(seen, std::vector<std::string>{"+30", "+20", "+10", "+30"}).empty();
    EXPECT_TRUE(split) << testing::PrintToString(seen);
    const std::vector<Amount> sent = levelUpCounts(game);
    const Amount fed = std::accumulate(sent.begin(), sent.end(), Amount(0));
    EXPECT_EQ(floaters.total(), fed * 10);
    const GodGridRecord& grid = *model<GodGridModel>().getRecord(1);
    EXPECT_EQ(grid.level, 29);
    EXPECT_EQ(grid.exp, 840 + fed * 10 - 1180);
    game.expectText(levelUp("lbl_jieduan"), "29级");
    game.expectText(levelUp("lbl_exp"), fmt::format("{}/1220", *grid.exp));
}

// Lifted or cancelled once its repeats have begun, a hold feeds one item more, at once.
TEST(GodGridJourney, AHoldLiftedOrCancelledFeedsALastBatch) {
    for (const bool lifted : {true, false}) {
        SCOPED_TRACE(lifted ? "lifted" : "cancelled");
        Game game;
        openLevelUp(game, 1);
        const Vec2 panel = centreOf(game, levelUp("pnlGoods1"));
        stage().beginTouch(panel);
        game.wait(1);
        // What the hold has fed so far: what has landed in the bar and what is on its way.
        const auto& shown = dynamic_cast<const Text&>(*game.find(levelUp("lbl_exp"))).getString();
        const Amount landed = (std::stoll(shown) - 196) / 10;
        Amount flying = 0;
        for (const Node* copy : game.find(levelUp("pnlGoods1"))->getChildren())
            flying += copy->getName().starts_with("imgGoods");
        ASSERT_GT(landed + flying, 4);
        lifted ? stage().endTouch(panel) : stage().cancelTouch();
        game.wait(1);
        game.awaitReplies();
        const std::vector<Amount> sent = levelUpCounts(game);
        EXPECT_EQ(std::accumulate(sent.begin(), sent.end(), Amount(0)), landed + flying + 1);
    }
}

// A level-up refused after a crossing leaves the page waiting for a level that never comes; the next tap takes the
// exp from the grid again.
TEST(GodGridJourney, ATapAfterARefusedLevelUpShowsTheGridsExpAgain) {
    Game game;
    openLevelUp(game, 3, 400);
    game.expectText(levelUp("lbl_exp"), "400/420");
    const Amount stones = model<BagModel>().getGoodsCountById(kStone);
    game.server().refuse(M_XianGe::levelUp, SystemError::illegalOperation);
    game.tap(levelUp("pnlGoods2"));
    game.expectToast("非法操作");
    game.expectText(levelUp("lbl_exp"), "0/420");

    game.tap(levelUp("pnlGoods1"));
    game.expectText(levelUp("lbl_exp"), "410/420");
    game.awaitReplies();
    EXPECT_EQ(model<GodGridModel>().getRecord(3)->exp, 410);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kStone), stones);
}

// The items on their way when the player moves to another grid go back unsent: neither grid gets them.
TEST(GodGridJourney, ItemsInFlightAtAGridSwitchAreNeverSent) {
    Game game;
    openLevelUp(game, 3);
    game.expectText(levelUp("lbl_exp"), "63/420");
    const Amount crystals = model<BagModel>().getGoodsCountById(kCrystal);
    const Vec2 panel = centreOf(game, levelUp("pnlGoods3"));
    stage().beginTouch(panel);
    game.step();
    stage().endTouch(panel);
    game.tap(levelUp("btn_sRight"));
    game.expectText(levelUp("lbl_jieduan"), "4级");
    game.wait(1);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_XianGe::levelUp), 0U);
    EXPECT_EQ(model<GodGridModel>().getRecord(3)->exp, 63);
    EXPECT_EQ(model<GodGridModel>().getRecord(4)->exp, 28);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kCrystal), crystals);
    game.expectText(levelUp("lbl_exp"), "28/220");
    game.tap(levelUp("btn_sLeft"));
    game.expectText(levelUp("lbl_exp"), "63/420");
}

// On a slow line, the items that land while the page waits for the server's level are sent and not counted: once all
// that the hold fed has been answered, the bar shows the grid's own exp.
TEST(GodGridJourney, AHoldAcrossALevelOnASlowLineEndsAtTheGridsExp) {
    struct Case {
        Amount start;
        double hold;
    };
    for (const Case& held : {Case{1100, 3}, Case{1000, 4}}) {
        SCOPED_TRACE(held.start);
        Game game;
        openLevelUp(game, 1, held.start);
        game.server().setLatency(0.25);
        Floaters floaters(game);
        holdSand(game, floaters, held.hold);

        // How many items each request carries follows when the answers land between the frames of the hold.
        const std::vector<Amount> sent = levelUpCounts(game);
        const Amount exp = held.start + std::accumulate(sent.begin(), sent.end(), Amount(0)) * 10 - 1180;
        const GodGridRecord& grid = *model<GodGridModel>().getRecord(1);
        EXPECT_EQ(grid.level, 29);
        EXPECT_EQ(grid.exp, exp);
        game.expectText(levelUp("lbl_exp"), fmt::format("{}/1220", exp));
        game.wait(0.3);
        const auto& bar = dynamic_cast<const LoadingBar&>(game.waitFor(levelUp("barExe")));
        EXPECT_FLOAT_EQ(bar.getPercent(), static_cast<float>(exp * 100 / 1220));
    }
}

// A level that rises fills the bar, empties it and raises it to the new level's exp, each in a tenth of a second.
TEST(GodGridJourney, TheBarPassesALevelByWayOfFullAndEmpty) {
    Game game;
    openLevelUp(game, 3, 400);
    const auto& bar = dynamic_cast<const LoadingBar&>(game.waitFor(levelUp("barExe")));
    game.wait(0.5);
    ASSERT_FLOAT_EQ(bar.getPercent(), 95);

    // The grid rises a level by another way, to half of the next.
    GodGridRecord record = *model<GodGridModel>().getRecord(3);
    record.level = 10;
    record.exp = 230;
    game.serve([&] { standin::setGodGrid(game.server().player("veteran"), record); });
    ctrl<GodGridCtrl>().reqXianGeList();
    std::vector<float> percents;
    game.waitUntil([&] { return game.shows(levelUp("lbl_jieduan"), "10级"); });
    game.waitUntil(
        [&] {
            percents.push_back(bar.getPercent());
            return false;
        },
        0.5);

    const auto full = std::ranges::find(percents, 100.F);
    const auto below = std::ranges::find_if(percents, [](float percent) { return percent < 95; });
    ASSERT_NE(full, percents.end()) << testing::PrintToString(percents);
    ASSERT_LT(full, below);
    EXPECT_TRUE(std::is_sorted(percents.begin(), full + 1));
    EXPECT_LE((full - percents.begin()) * TestDriver::kFrameSeconds, 0.1 + 2 * TestDriver::kFrameSeconds);
    // Empty at once, then up to the exp in a tenth of a second, where it rests.
    ASSERT_NE(below, percents.end());
    EXPECT_EQ(*below, 0);
    EXPECT_TRUE(std::is_sorted(below, percents.end()));
    const auto arrived = std::ranges::find(percents, 50.F);
    ASSERT_NE(arrived, percents.end());
    EXPECT_LE((arrived - below) * TestDriver::kFrameSeconds, 0.1 + 2 * TestDriver::kFrameSeconds);
    EXPECT_EQ(percents.back(), 50);
}

// Leaving the level-up page, for another page or with the screen, the badges that the bag drives are worked out
// again a second later.
TEST(GodGridJourney, LeavingTheLevelUpPageRerunsTheBagsBadges) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "another page");
        int runs = 0;
        Owner owner;
        Game game;
        openLevelUp(game, 1);
        redDotRules().reset.replace("lineupRd", owner.guard([&runs] { ++runs; }));
        game.wait(1.5);
        ASSERT_EQ(runs, 0);
        const Vec2 button = centreOf(game, levelUp(closed ? "btnClose" : "nodeTopBar/imgBtn2"));
        stage().beginTouch(button);
        game.step();
        stage().endTouch(button);
        game.step();
        EXPECT_FALSE(game.isShown(levelUp("lbl_exp")));
        const double left = game.clock().nowMs();
        EXPECT_TRUE(game.waitUntil([&runs] { return runs > 0; }, 2));
        EXPECT_NEAR(game.clock().nowMs() - left, 1000, 100);
        game.wait(1.5);
        EXPECT_EQ(runs, 1);
    }
}

// At the top level the page shows a full bar and no next level, and a press says why it feeds nothing, as its
// release does.
TEST(GodGridJourney, AtTheTopLevelAPressSaysSo) {
    Game game;
    openLevelUp(game, 1);
    GodGridRecord record = *model<GodGridModel>().getRecord(1);
    record.level = 80;
    record.exp = 0;
    game.serve([&] { standin::setGodGrid(game.server().player("veteran"), record); });
    ctrl<GodGridCtrl>().reqXianGeList();
    game.expectText(levelUp("lbl_exp"), "最大等级");
    game.expectText(levelUp("lbl_jieduan"), "80级");
    EXPECT_FALSE(game.isShown(levelUp("pnlAfter")));

    const Vec2 panel = centreOf(game, levelUp("pnlGoods1"));
    stage().beginTouch(panel);
    game.expectToast("已达到最高等级", 0.3);
    game.wait(1);
    stage().endTouch(panel);
    game.wait(1);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_XianGe::levelUp), 0U);
    EXPECT_FALSE(game.isShown("pop_item_approach"));
}

}  // namespace
}  // namespace cloudstep
