/*
 * Checks the small widgets that screens share, and the number code behind them, by what a player
 * would read or tap. The tests of number texts and price steps call plain functions and need no
 * game. Those of cells and goods descriptions build a Game first and then make their widgets by
 * hand, some after swapping the goods table or a layout for their own. The rest run on a fixture
 * that enters the game and opens a gallery screen: they take a widget from it by name, set it up
 * by direct calls, tap it by its path and read back what it shows.
 */
#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/common/bars/tab_pages.h"
#include "game/common/buy/try_ladder.h"
#include "game/common/item/goods_description.h"
#include "game/common/item/item_taps.h"
#include "game/common/item/rune_cell.h"
#include "game/common/number_texts.h"
#include "game/common/widgets/cost_line.h"
#include "game/common/widgets/reward_row.h"
#include "game/common/widgets/rolling_number.h"
#include "game/common/widgets/stepper.h"
#include "game/stores/bag/bag_model.h"
#include "platform/files.h"
#include "standin/features/bag.h"
#include "support/game/gallery.h"
#include "support/game/game.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

// Rows of the loaded goods table. The tests count on the potion's cell showing no debris mark and
// the soul's showing one, and on the veteran holding potions.
constexpr GoodsId kPotion{112001};
constexpr GoodsId kSoul{450025};

TEST(NumberTexts, AmountsAreShortened) {
    // From 10000 up the text counts in 万, ten thousands, and rounds: 15000 keeps its decimal as
    // 1.5万, 99999 is 9.9999 of them and becomes 10万, and 1234567 is 123.4567 and becomes 123万.
    const std::pair<Amount, const char*> counts[] = {{9999, "9999"},  {10000, "1万"},    {15000, "1.5万"},
                                                     {99999, "10万"}, {999999, "100万"}, {1234567, "123万"}};
    for (const auto& [count, text] : counts) EXPECT_EQ(countText(count), text);
    // Here the bound itself is still written out, and shortening begins one above it; countText
    // shortens at its bound of 10000 already.
    EXPECT_EQ(tenThousandsText(100000), "100000");
    EXPECT_EQ(tenThousandsText(100001), "10万");
}

TEST(TryLadder, StepsStopAtTheMostAndPastTheLadderAtWhatCanBePaid) {
    const NumberRow row{.buyCost = {10, 20, 30}};
    const TryLadder rich{&row, 0, 20, 10000};
    // Past the end of the ladder the last price repeats, so four buys from the start cost 10 + 20
    // + 30 + 30 = 90.
    EXPECT_EQ(rich.price(4), 90);
    // A step of ten from 1 lands on the round 10, not on 11, and a step down never goes below 1.
    // Reaching the most, 20, does not count as passing it; only the step tried from 20 does.
    EXPECT_EQ(rich.step(1, 10).count, 10);
    EXPECT_FALSE(rich.step(10, 10).passedMost);
    EXPECT_EQ(rich.step(20, 10).count, 20);
    EXPECT_TRUE(rich.step(20, 10).passedMost);
    EXPECT_EQ(rich.step(4, -10).count, 1);
    // With two buys behind it, one more costs 30 and two cost 60, so 50 holds the count at 1; 100
    // pays for three at 90 but not for four at 120. Inside the ladder money sets no limit: in the
    // last case 5 cannot pay even the first price, and the count still goes to 2.
    EXPECT_EQ((TryLadder{&row, 2, 20, 50}.step(1, 1).count), 1);
    EXPECT_EQ((TryLadder{&row, 2, 20, 100}.step(1, 10).count), 3);
    EXPECT_EQ((TryLadder{&row, 0, 20, 5}.step(1, 1).count), 2);
}

class Widgets : public testing::Test {
protected:
    // The order of these members matters, as they are initialised from top to bottom: the player
    // enters through the game, and the gallery is shown only once the player is in.
    Game game;
    standin::Player& player = game.enter("veteran");
    ViewBase& gallery = showGallery();
};

GoodsId firstOf(GoodsType type) {
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.goodsType == type) return row.id;
    }
    // No row of that type gives a default id, which a test would then show as if it were goods.
    return {};
}

TEST_F(Widgets, ACellShowsItsCountAndForgetsItsEarlierGoods) {
    auto& cell = gallery.child<ItemCell>("equip");
    const auto shown = [&] { return game.textOf("sys_gallery/equip"); };
    // A single piece is shown without a number. Data that names goods but no amount shows how many
    // the player holds instead.
    cell.show({kPotion, 1});
    EXPECT_EQ(shown(), "");
    cell.updateData({.goodsId = kPotion});
    EXPECT_TRUE(game.shows("sys_gallery/equip", fmt::format("x{}", model<BagModel>().getGoodsCountById(kPotion))));
    // A text set by hand wins over the amount of a later show, here 7, but an amount of 0 still
    // leaves the label empty.
    cell.setNumberString("3/5");
    cell.show({kPotion, 7});
    EXPECT_TRUE(game.shows("sys_gallery/equip", "3/5"));
    cell.show({kPotion, 0});
    EXPECT_EQ(shown(), "");

    cell.updateData({.goodsId = kSoul, .isExtra = true});
    EXPECT_TRUE(cell.getImgDebris().isVisible());
    EXPECT_TRUE(game.isShown("sys_gallery/equip/imgExtra"));
    // Cells are reused, so the smaller icon, the debris mark and the extra mark must all be undone
    // by the next goods that lack them.
    cell.showGoods(firstOf(GoodsType::XINFA));
    EXPECT_FLOAT_EQ(cell.getIcon().getScale(), 0.7F);
    cell.showGoods(kPotion);
    EXPECT_FLOAT_EQ(cell.getIcon().getScale(), 1);
    EXPECT_FALSE(cell.getImgDebris().isVisible());
    EXPECT_FALSE(game.isShown("sys_gallery/equip/imgExtra"));
    // The cell's own label must not answer a window's lookup.
    EXPECT_EQ(gallery.getUIChild("txtName"), nullptr);

    cell.addEffect();
    cell.showGoods(kSoul);
    // The effect need not be there as soon as it is asked for, hence the wait; the assertion stops
    // the test before a null effect is used below.
    ASSERT_TRUE(game.waitUntil([&] { return cell.getEffect() != nullptr; }));
    cell.setGray(true);
    EXPECT_FALSE(cell.getEffect()->isVisible());
}

TEST(ItemCells, ACardsAndARunesMarksGoWithThem) {
    Game game;
    dbMgr().replaceTable("goods", R"([
        {"goodsId": 1, "name": "card", "goodsType": 25, "storePlace": 15, "quality": 2},
        {"goodsId": 2, "name": "rune", "goodsType": 5, "storePlace": 13, "quality": 3, "iconEffect": 7001}])");
    service<CardLooks>().indexImage = [](GoodsId) { return "theme/star.png"; };
    ItemCell cell;
    const Node& index = *cell.getImgDebris().getParent()->getChildByName("imgIndex");
    // Taken before any goods are shown, since a card moves the debris mark away from this corner
    // and the rune must bring it back.
    const Vec2 usualCorner = cell.getImgDebris().getPosition();

    cell.showGoods(GoodsId(1));
    EXPECT_TRUE(index.isVisible());
    EXPECT_NE(cell.getImgDebris().getPosition(), usualCorner);
    cell.showGoods(GoodsId(2));
    EXPECT_FALSE(index.isVisible());
    EXPECT_EQ(cell.getImgDebris().getPosition(), usualCorner);
    // The one child is the effect named by the rune's iconEffect. The card has none, so showing it
    // again must empty the icon.
    EXPECT_EQ(cell.getIcon().getChildren().size(), 1U);
    cell.showGoods(GoodsId(1));
    EXPECT_TRUE(cell.getIcon().getChildren().empty());
}

TEST(ItemCells, EachCellHasABodyOfItsOwnMadeFromTheLayoutAsItIsNow) {
    Game game;
    ItemCell first;
    first.setNumberString("3/5", 30);
    first.getIcon().setVisible(false);
    ItemCell second;
    // The first cell's icon is hidden and its number set before cloning, so a clone that copied
    // the live nodes, or shared them, would show it.
    const std::unique_ptr<Node> copy = first.clone();
    auto& third = static_cast<ItemCell&>(*copy);
    third.setNumberString("x9");
    for (const ItemCell* fresh : {&second, &third}) EXPECT_TRUE(fresh->getIcon().isVisible());
    EXPECT_EQ(first.getTxtNumber().getString(), "3/5");
    EXPECT_FLOAT_EQ(first.getTxtNumber().getStyle().size, 30);
    EXPECT_EQ(second.getTxtNumber().getString(), "");
    EXPECT_FALSE(second.getTxtNumber().isVisible());
    EXPECT_FLOAT_EQ(second.getTxtNumber().getStyle().size, 22);
    EXPECT_EQ(third.getTxtNumber().getString(), "x9");

    const std::string file = "common/unit_item_view";
    std::string xml = *files().read(Layouts::pathOf(file));
    const std::string frame = R"(src="slot" size="104")";
    // Were the text not found, replace would throw on the npos position; the assertion fails with
    // a clear cause instead.
    ASSERT_NE(xml.find(frame), std::string::npos);
    xml.replace(xml.find(frame), frame.size(), R"(src="slot" size="90")");
    layouts().define(file, xml);
    const auto frameWidth = [](const ItemCell& cell) { return cell.getImgQualityBg().getContentSize().width; };
    EXPECT_FLOAT_EQ(frameWidth(ItemCell()), 90);
    EXPECT_FLOAT_EQ(frameWidth(static_cast<ItemCell&>(*first.clone())), 90);
    // A cell already built keeps its frame of 104 while new cells and clones take 90. Forgetting
    // the definition brings 104 back for cells made afterwards.
    EXPECT_FLOAT_EQ(frameWidth(first), 104);
    layouts().forget();
    EXPECT_FLOAT_EQ(frameWidth(ItemCell()), 104);
}

TEST(RuneCells, TheLargeOneChangesItsEffectWithItsRune) {
    Game game;
    dbMgr().replaceTable("goods", R"([
        {"goodsId": 1, "name": "a", "goodsType": 5, "storePlace": 13, "quality": 2, "iconEffect": 7001},
        {"goodsId": 2, "name": "b", "goodsType": 5, "storePlace": 13, "quality": 3, "iconEffect": 7001},
        {"goodsId": 3, "name": "c", "goodsType": 5, "storePlace": 13, "quality": 3, "iconEffect": 7002}])");
    RuneCellBig cell;
    // The effect is taken to be the last child beside the quality frame. A weak handle lets the
    // test see whether that node is kept or destroyed by the next update.
    const auto effectFor = [&](int rune) {
        cell.updateData({.goodsId = GoodsId{rune}});
        return Weak<Node>(cell.getImgQualityBg().getParent()->getChildren().back());
    };
    const Weak<Node> first = effectFor(1);
    ASSERT_TRUE(dynamic_cast<Effect*>(first.get()));
    // Runes 1 and 2 differ in quality but share effect 7001, so the same node stays. Rune 3 names
    // 7002: a new node takes its place and the handle to the old one turns null.
    EXPECT_EQ(effectFor(2).get(), first.get());
    EXPECT_TRUE(effectFor(3));
    EXPECT_FALSE(first);
}

// Rows are reused: a fill replaces the rich description of the last one rather than adding to it.
TEST(GoodsDescriptions, ARowShowsTheGoodsAsItsLayoutSaysAndARefillReplacesIt) {
    Game game;
    const GoodsRow& potion = config<GoodsRow>().at(kPotion);
    // The name given to the description widget decides how it is filled: txtDesc takes the text as
    // it is, while pnlDesc gets a rich label as its child.
    const auto rowWith = [](std::unique_ptr<Widget> desc, std::string_view name) {
        auto row = std::make_unique<Widget>();
        row->add<ItemCell>().setName("cellGoods");
        row->add<Text>().setName("txtName");
        desc->setName(std::string(name));
        row->addChild(std::move(desc));
        return row;
    };

    const std::unique_ptr<Widget> plain = rowWith(std::make_unique<Text>(), "txtDesc");
    showGoodsDescription(*plain, goodsDescription({kPotion, 3}));
    EXPECT_EQ(text(*plain, "txtName").getString(), potion.name);
    EXPECT_EQ(text(*plain, "txtName").getTextColor(), getColorByQuality(potion.quality));
    EXPECT_EQ(text(*plain, "txtDesc").getString(), potion.desc);
    EXPECT_EQ(child<ItemCell>(*plain, "cellGoods").data().amount, 3);

    auto panel = std::make_unique<Widget>();
    panel->setContentSize({340, 80});
    const std::unique_ptr<Widget> rich = rowWith(std::move(panel), "pnlDesc");
    showGoodsDescription(*rich, goodsDescription({kPotion, 3}));
    // The name, quality and text come from the description passed in, not from the table's row for
    // these goods.
    showGoodsDescription(*rich, {.goods = {kSoul, 0}, .name = "soul", .quality = 5, .desc = "<font>red</font> leaf"});
    const Widget& holder = widget(*rich, "pnlDesc");
    ASSERT_EQ(holder.getChildren().size(), 1U);
    const auto& label = dynamic_cast<const HTMLLabel&>(*holder.getChildren().front());
    EXPECT_EQ(label.getContentString(), "red leaf");
    // The y of 80 is the panel's full height, so the label hangs from its top edge.
    EXPECT_EQ(label.getPosition(), (Vec2{0, 80}));
    EXPECT_EQ(text(*rich, "txtName").getTextColor(), getColorByQuality(5));
    EXPECT_EQ(child<ItemCell>(*rich, "cellGoods").data().goodsId, kSoul);

    // Goods absent from the table still give a usable description: no name, quality 1, and the
    // amount that was asked for.
    const GoodsDescription unknown = goodsDescription({GoodsId(987654321), 2});
    EXPECT_EQ(unknown.name, "");
    EXPECT_EQ(unknown.quality, 1);
    EXPECT_EQ(unknown.goods.amount, 2);
}

TEST_F(Widgets, ATapOpensWhatAFeatureClaimedOrElseTheDescription) {
    Owner feature;
    std::vector<GoodsId> opened;
    // The condition narrows the claim to one resource of the type, so the tap on the other cell
    // falls through to the description.
    addItemTap(GoodsType::RES, feature.guard([&](GoodsId id) { opened.push_back(id); }),
               [](const GoodsRow& row) { return row.id == ResType::SILBER; });
    gallery.child<RewardRow>("rewards").setGoods({{ResType::SILBER, 5}, {ResType::YUANBAO, 5}});
    game.tap("sys_gallery/rewards/cell1");
    EXPECT_EQ(opened, std::vector{ResType::SILBER});
    // The drag comes before the tap, as the check that no description opened would mean nothing
    // once the tap had opened it.
    game.drag("sys_gallery/rewards/cell2", {30, 0});
    EXPECT_FALSE(game.isShown("pop_item_des_tip"));
    game.tap("sys_gallery/rewards/cell2");
    // The tip gives the amount held, not the 5 that the row offers.
    game.expectText("pop_item_des_tip/lblNumber",
                    std::to_string(model<BagModel>().getGoodsCountById(ResType::YUANBAO)));
}

TEST_F(Widgets, ClonesOfATemplateWork) {
    Widget& body = gallery.widget("screenBody");
    auto& rewards = static_cast<RewardRow&>(gallery.widget("rewards").cloneInto(body));
    auto& stepper = static_cast<Stepper&>(gallery.widget("stepper").cloneInto(body));
    gallery.widget("figure").getParent()->setVisible(false);
    // Names of their own let the paths below reach the clones rather than the templates.
    rewards.setName("rewards2");
    stepper.setName("stepper2");
    rewards.setGoods({{kPotion, 4}, {kSoul, 9}});
    // A refill with fewer goods must drop the spare cell, and a tap on the cloned stepper must
    // leave the template's count at 1.
    rewards.setGoods({{kPotion, 6}});
    EXPECT_EQ(rewards.cells().size(), 1U);
    game.expectText("sys_gallery/rewards2", "x6");
    stepper.setRange(1, 5);
    game.tap("sys_gallery/stepper2/btn3");
    EXPECT_EQ(stepper.count(), 2);
    EXPECT_EQ(gallery.child<Stepper>("stepper").count(), 1);
}

TEST_F(Widgets, AStepperRepeatsWhileHeldAndItsCostTurnsRed) {
    auto& stepper = gallery.child<Stepper>("stepper");
    auto& cost = gallery.child<CostLine>("cost");
    const Amount held = model<BagModel>().getGoodsCountById(kPotion);
    int limits = 0;
    // The range ends one above what is held, so the last count is the only one that cannot be
    // paid. The tap to 10 below needs at least 9 potions in the veteran's bag.
    stepper.start(1, held + 1, gallery.guard([&](Amount count) { cost.setCost({kPotion, count}); }));
    stepper.onLimit(gallery.guard([&] { ++limits; }));
    const Color enough = gallery.text("txtCost1").getTextColor();
    game.tap("sys_gallery/btn4");
    EXPECT_EQ(stepper.count(), 10);
    game.tap("sys_gallery/btn1");
    EXPECT_EQ(stepper.count(), 1);
    // A finger that slides off the button goes on counting until it is lifted.
    game.drag("sys_gallery/btn3", {0, 150}, 1);
    EXPECT_GE(stepper.count(), 5);
    game.tap("sys_gallery/btn1");
    // The hold grows with the range, allowing 0.15 seconds a potion and one second more: 20
    // potions give 4 seconds. Holding on at the end must report the limit just once.
    game.hold("sys_gallery/btn3", 1 + 0.15 * held);
    EXPECT_EQ(stepper.count(), held + 1);
    EXPECT_EQ(limits, 1);
    EXPECT_NE(gallery.text("txtCost1").getTextColor(), enough);

    // One more potion makes the held amount equal to the cost, and the line must recover by
    // itself, with no new call to setCost.
    game.serve([&] { standin::grant(player, {{kPotion, 1}}); });
    EXPECT_FALSE(cost.lacking());
    EXPECT_EQ(gallery.text("txtCost1").getTextColor(), enough);
}

TEST_F(Widgets, ARollingNumberGoesOnFromWhereItIs) {
    Text& label = gallery.text("txtTitle");
    rollNumber(label, 100);
    // The first number is set at once; only a change from it rolls.
    EXPECT_EQ(label.getString(), "100");
    rollNumber(label, 1100);
    game.wait(0.2);
    const std::string midway = label.getString();
    EXPECT_NE(midway, "100");
    rollNumber(label, 7);
    // A new target in the middle of a roll must not make the number jump, so the text is compared
    // before any time passes.
    EXPECT_EQ(label.getString(), midway);
    game.wait(1);
    EXPECT_EQ(label.getString(), "7");
    EXPECT_FLOAT_EQ(label.getScale(), 1);
}

TEST_F(Widgets, TabsReportTapsAndAGreyOneStaysUnselected) {
    auto& tabs = gallery.child<TabBar>("tabs");
    std::vector<int> chosen;
    const Callback<int> note = gallery.guard([&](int tab) { chosen.push_back(tab); });
    tabs.setTabs({"甲", "乙", "丙"}, note);
    // A grey tab still reports its tap, but the selection stays on the tab before it.
    tabs.setBtnGrays(true, 3);
    EXPECT_FALSE(game.isShown("sys_gallery/tabs/imgBtn4"));
    game.tap("sys_gallery/tabs/imgBtn2");
    EXPECT_FALSE(game.canTap("sys_gallery/tabs/imgBtn2"));
    game.tap("sys_gallery/tabs/imgBtn3");
    EXPECT_EQ(tabs.selected(), 2);
    tabs.clickBtn("imgBtn1");

    auto& keyed = gallery.child<TabBar>("keyed");
    // The callback goes in first, because setting the keys already reports the first of them. The
    // buttons are then named by key, not by place.
    keyed.setBtnCB(note);
    keyed.setBtnStr({"一", "二", "三", "四", "五", "六"}, {11, 12, 13, 14, 15, 16});
    game.tap("sys_gallery/keyed/imgBtn16");
    // In order: 1 as the tabs are set, 2 and 3 from the taps, 1 from clickBtn, 11 as the keys are
    // set and 16 from the last tap.
    EXPECT_EQ(chosen, (std::vector{1, 2, 3, 1, 11, 16}));
}

TEST_F(Widgets, PagesAreMadeOnceAndAClosedSystemKeepsItsPageShut) {
    auto& pages = gallery.child<TabPages>("pages");
    pages.addPage("甲", unit_mask_text);
    pages.addPage("乙", unit_mask_text);
    // A system that opens at a level above the veteran's.
    pages.addPage("丙", unit_mask_text).system = SystemId{2171};
    pages.attach(gallery.child<TabBar>("tabs"));
    // Attaching opens the first page; the second is not made until its tab is chosen.
    ViewBase* first = pages.page(1);
    EXPECT_EQ(pages.page(2), nullptr);
    game.tap("sys_gallery/tabs/imgBtn2");
    EXPECT_FALSE(first->isVisible());
    game.tap("sys_gallery/tabs/imgBtn3");
    // The refused tab leaves the second page current and tells the player why in a toast.
    EXPECT_EQ(pages.current(), 2);
    EXPECT_NE(game.toasts(), "");
    game.tap("sys_gallery/tabs/imgBtn1");
    // The same pointer shows that the page was hidden and kept, not built again.
    EXPECT_EQ(pages.page(1), first);
    EXPECT_TRUE(first->isVisible());
}

}  // namespace
}  // namespace cloudstep
