/*
 * Checks the table views: typed lists and grids, rows that open a panel below themselves, and rows
 * or row children that are dragged to new places. TableViews loads one layout and builds lists
 * from its templates, counting fills and recording panel reports. depth and rowX then turn
 * positions on screen into plain numbers. MovableRows sets up a five-row list on the same layout,
 * and its drag and order helpers move a row and spell out the result. Rows of TableViewMore are
 * counted from 0, the slots of TableViewMove from 1.
 */
#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "support/screen/screen.h"
#include "support/unit/faults.h"
#include "ui/components/list_of.h"
#include "ui/components/table_view_more.h"
#include "ui/components/table_view_move.h"

namespace cloudstep {
namespace {

// The sizes here are the base of the numbers below: a view of 680 by 700, rows 100 high and an
// opened panel of 120.
constexpr std::string_view kLayout = R"(
<Screen title="弟子" bars="none">
  <Panel name="pnlList" size="680 700">
    <Row name="row" style="card" height="100" template="true">
      <Text name="txtName" style="heading" grow="1"/>
      <Image name="xinfa" src="quality_3" size="64"><Text name="txtXinfa" style="outlined"/></Image>
      <Button name="btnMore" src="arrow_down"/>
    </Row>
    <Panel name="more" height="120" template="true">
      <Row name="imgMoreBG" style="dark" size="94% fill" justify="evenly"><Button name="btnUse">使用</Button></Row>
    </Panel>
  </Panel>
</Screen>)";

struct Named {
    std::string name;
};
inline constexpr Window<> unit_row{"unit_row"};

class UnitRow : public View<> {
    void initWidget() override {
        // Runs for the Named value that a cell's setData passes in.
        onUpdate<Named>([this](const Named& data) { text("txtName").setString(data.name); });
    }
};

}  // namespace

VIEW_CLASS(unit_row, UnitRow)

namespace {

class TableViews : public ::testing::Test, public Owner {
protected:
    void SetUp() override {
        layouts().define("lists", kLayout);
        root = &screen.bench().addChild(layouts().load("lists"));
    }

    TableViewMore& makeList(size_t rows, bool playAnim = false) {
        const auto fill = [this](TableViewCell& cell, int index) {
            ++fills;
            cell.text("txtName").setString("第" + std::to_string(index) + "行");
        };
        const auto fillPanel = [this](Widget&, int index, int open) { panels.emplace_back(index, open); };
        // Rows of 100 with an interval of 10 repeat every 110, and the first starts half an
        // interval down, so row n lies at 5 + 110 * n. specialH counts rows from 1: its entry 30
        // is the row with index 29.
        list = &TableViewMore::create({.parent = &root->get("pnlList"),
                                       .max = rows,
                                       .cell = &root->get("row"),
                                       .interval = 10,
                                       .dataCB = guard(fill),
                                       .playAnim = playAnim,
                                       .specialH = {{30, 200}},
                                       .more = &root->get("more"),
                                       .sHollow = 150,
                                       .moreCB = guard(fillPanel)});
        return *list;
    }

    // How far the row's top lies below the top of the view.
    float depth(int index) const {
        // y grows upwards, so the row's top is subtracted from the view's. The row must have a
        // cell, which only rows near the view do, since the pointer is used unchecked.
        return list->getWorldBox().maxY() - list->getCell(index)->rowView().getWorldBox().maxY();
    }
    float rowX(int index) const { return list->getCell(index)->rowView().getPositionX(); }

    Screen screen;
    Widget* root = nullptr;
    TableViewMore* list = nullptr;
    int fills = 0;
    std::vector<std::pair<int, int>> panels;
};

TEST_F(TableViews, ATypedListFillsEveryRowWithItsOwnItemAcrossChangesOfCount) {
    ListOf<std::string> names;
    names.create(*this, {.parent = &root->get("pnlList"), .cell = &root->get("row"), .playAnim = false},
                 [this](TableViewCell& row, const std::string& name, int) {
                     ++fills;
                     row.text("txtName").setString(name);
                 });
    std::vector<std::string> many;
    for (int index = 0; index < 30; ++index) many.push_back("甲" + std::to_string(index));
    names.set(many);
    // The list stands at its far end when it shrinks from 30 names to 2, so a row left over from
    // before would ask for a name that no longer exists.
    names->scrollToBottom();
    EXPECT_TRUE(screen.shows("bench/pnlList", "甲29"));

    names.set({"乙", "丙"});
    EXPECT_EQ(names->getMax(), 2);
    EXPECT_EQ(screen.textOf("bench/pnlList"), "乙\n丙");
    names.set({"丁", "戊", "己"}, true);
    EXPECT_EQ(screen.textOf("bench/pnlList"), "丁\n戊\n己");
    const int before = fills;
    names.refresh();
    // A refresh fills each of the three rows exactly once.
    EXPECT_EQ(fills, before + 3);
    names.set({});
    EXPECT_FALSE(screen.isShown("bench/row"));
}

TEST_F(TableViews, ATypedGridHidesTheSlotsBeyondItsItems) {
    layouts().define("grid", R"(<Panel name="pnlGrid" size="680 700">
      <Row name="line" height="100" template="true">
        <Panel name="slot1" size="100 100"><Text name="txt"/></Panel>
        <Panel name="slot2" size="100 100"><Text name="txt"/></Panel>
        <Panel name="slot3" size="100 100"><Text name="txt"/></Panel>
      </Row>
    </Panel>)");
    Widget& grid = screen.bench().addChild(layouts().load("grid"));
    ListOf<int> numbers;
    numbers.createGrid(*this, {.parent = &grid.get("pnlGrid"), .cell = &grid.get("line"), .playAnim = false}, "slot", 3,
                       [](Widget& slot, int number, int) { text(slot, "txt").setString(std::to_string(number)); });
    numbers.set({1, 2, 3, 4, 5, 6, 7});
    // Seven numbers in lines of three need three lines, and the last line has only one number, so
    // its other slots are hidden.
    EXPECT_EQ(numbers->getMax(), 3);
    TableViewCell& last = *numbers->getCell(2);
    EXPECT_TRUE(last.widget("slot1").isVisible());
    EXPECT_FALSE(last.widget("slot2").isVisible());
    numbers.set({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Nine numbers also make three lines. The count stays the same, but the last line must still
    // be filled again and show its hidden slots.
    EXPECT_EQ(numbers->getMax(), 3);
    EXPECT_TRUE(numbers->getCell(2)->widget("slot3").isVisible());
    EXPECT_EQ(text(numbers->getCell(2)->widget("slot3"), "txt").getString(), "9");
}

TEST_F(TableViews, OnlyTheRowsInSightHaveCells) {
    makeList(5000);
    // 700 / 110 is a little over 6, so seven rows cover the view, whatever the total.
    EXPECT_EQ(fills, 7);
    EXPECT_EQ(depth(1), 115);
    screen.drag("bench/pnlList", {0, 300});
    screen.wait(3);
    list->scrollToBottom();
    EXPECT_TRUE(screen.shows("bench/pnlList", "第4999行"));
    // Cells are reused while scrolling: even at the end of 5000 rows only a handful of nodes
    // exist.
    EXPECT_LE(list->getChildrenCount(), 8);

    list->jumpToLine(41);
    EXPECT_NEAR(depth(40), 355, 0.1);
    list->jumpToLine(1);
    // The first row cannot reach the middle, because the list does not scroll past its top.
    EXPECT_EQ(depth(0), 5);
}

TEST_F(TableViews, ARefreshKeepsThePositionWhenAskedOrWhenTheLengthStays) {
    makeList(20).jumpToLine(10);
    const float before = depth(9);
    // The same length keeps the position without being asked, while the change to 25 needs the
    // true.
    list->setMax(20);
    list->setMax(25, true);
    EXPECT_EQ(depth(9), before);
    list->removeItem(0);
    EXPECT_EQ(list->getMax(), 24);
    list->setMax(10);
    // A new length without that flag starts again from the top.
    EXPECT_EQ(depth(0), 5);
    list->setMax(0);
    EXPECT_FALSE(screen.isShown("bench/row"));
}

TEST_F(TableViews, TheFirstRowsSlideInOneAfterAnother) {
    makeList(0, true).setMax(3);
    // Rows wait one full width, 680, to the left of their place.
    EXPECT_EQ(rowX(2), -680);
    screen.wait(0.27);
    EXPECT_GT(rowX(0), rowX(1));
    // The third row has not set out yet, while the first is ahead of the second.
    EXPECT_EQ(rowX(2), -680);
    EXPECT_FALSE(list->isScrollEnabled());
    // Ignored while the rows are still sliding in, as is scrolling.
    list->showMore(0);
    EXPECT_EQ(list->getMoreIdx(), -1);
    screen.wait(0.2);
    EXPECT_TRUE(list->isScrollEnabled());
    screen.wait(0.4);
    list->setMax(5);
    // The slide belongs to the first filling only, so rows added later stand in place at once.
    for (int index = 0; index < 5; ++index) EXPECT_EQ(rowX(index), 0);
}

TEST_F(TableViews, RowsOpenOneAtATimeAndLeaveThoseAboveInPlace) {
    makeList(40);
    screen.tap("bench/row@第2行/btnMore");
    screen.wait(0.5);
    EXPECT_EQ(list->getMoreIdx(), 2);
    // Row 2 stays at 5 + 2 * 110 = 225, and the next one moves down by the panel: 225 + 110 + 120
    // = 455.
    EXPECT_NEAR(depth(2), 225, 0.1);
    EXPECT_NEAR(depth(3), 455, 0.1);
    EXPECT_TRUE(screen.canTap("bench/btnUse"));
    screen.shot("build/pictures/list_open_row.png");

    screen.tap("bench/row@第0行/btnMore");
    screen.wait(0.5);
    // Opening another row closes the first, so a single panel is left.
    EXPECT_EQ(screen.findAll("bench/moreClone").size(), 1U);
    EXPECT_NEAR(depth(1), 235, 0.1);
    screen.tap("bench/row@第0行/btnMore");
    screen.wait(0.5);
    // The second number is the open row, or -1 once it is closed. Row 2 closing in favour of row 0
    // brings no report of its own.
    EXPECT_EQ(panels, (std::vector<std::pair<int, int>>{{2, 2}, {0, 0}, {0, -1}}));
    EXPECT_FALSE(screen.isShown("bench/moreClone"));
    EXPECT_NEAR(depth(1), 115, 0.1);

    list->showMore(29);
    // Row 29 has the special height, and its panel takes sHollow instead of 120: 200 + 10 + 150 =
    // 360.
    EXPECT_EQ(list->rowStart(30) - list->rowStart(29), 360);
}

TEST_F(TableViews, TheLastRowOpensUpwardsAndARefreshEndsItsSlide) {
    makeList(20).scrollToBottom();
    list->showMore(19);
    // Offset 0 is the bottom of the list. It is kept as the panel opens, so the last row moves up
    // to make room.
    EXPECT_EQ(list->getContentOffset().y, 0);
    EXPECT_TRUE(list->isSliding());
    // Even with an unchanged count, a refresh in the middle of the slide closes the panel and
    // gives scrolling back.
    list->setMax(20);
    EXPECT_EQ(list->getMoreIdx(), -1);
    EXPECT_TRUE(list->isScrollEnabled());
    EXPECT_FALSE(screen.isShown("bench/moreClone"));
}

TEST_F(TableViews, RowsMayBeUnitWindowsAndSurviveAFailingFill) {
    layouts().define("unit_row", R"(<Row style="card"><Text name="txtName"/></Row>)");
    addWindow<unit_row>({.desc = "行", .file = "unit_row"});
    const ExpectedFaults faults;
    const auto fill = [](TableViewCell& cell, int index) {
        cell.setData(Named{"道友" + std::to_string(index)});
        // Fails after the data has been set, so row 0 still shows its name, and the fault must not
        // keep row 1 from being filled.
        if (index == 0) cell.text("txtMissing");
    };
    list = &TableViewMore::create({.parent = &root->get("pnlList"),
                                   .max = 2,
                                   .cellName = "unit_row",
                                   .cellH = 145,
                                   .dataCB = fill,
                                   .playAnim = false});
    EXPECT_TRUE(faults.mention("txtMissing"));
    EXPECT_EQ(screen.textOf("bench/pnlList"), "道友0\n道友1");
    // The height comes from cellH and the width from the parent panel.
    EXPECT_EQ(list->getCell(1)->rowView().getContentSize(), Size(680, 145));
}

class MovableRows : public TableViews {
protected:
    // Five rows; the fourth is locked.
    void SetUp() override {
        // The base must run first, as it loads the layout that root points to.
        TableViews::SetUp();
        root->get("row/btnMore").setVisible(false);
        const auto fill = [this](TableViewCell& row, int slot) {
            row.text("txtName").setString(slot);
            // Names are digits and children letters, so row 1 reads "1a", and a pair such as "1c"
            // shows that a child changed rows.
            row.text("txtXinfa").setString(std::string(1, static_cast<char>('a' + slot - 1)));
            row.condition = [slot](Widget&) { return slot != 4; };
            if (slot != 4) return;
            // One function locks both the row and its child. Being asked without a query is
            // counted as a refusal, and the answer is locked either way.
            row.lock = dragRules(row.widget("xinfa")).lock = [this](std::optional<LockQuery> query) {
                refusals += !query;
                return true;
            };
        };
        const auto note = [this](int from, int to) {
            // Reads like "1>3 " for a move from slot 1 to 3, with " tap" added when the touch
            // never became a move. Rows and children share this log.
            ends += fmt::format("{}>{}{} ", from, to, rows->isMove() ? "" : " tap");
        };
        rows = &TableViewMove::create({.parent = &root->get("pnlList"),
                                       .max = 5,
                                       .cell = &root->get("row"),
                                       .childCell = &root->get("row/xinfa"),
                                       .interval = 10,
                                       .dataCB = guard(fill),
                                       .endedCB = guard(note),
                                       .childEndedCB = guard(note)});
    }

    void drag(int slot, std::string_view part, float down) {
        const Vec2 from = rows->getCell(slot).widget(part).getWorldBox().center();
        stage().beginTouch(from);
        // Twenty small moves with a frame after each let the list react to every row passed: 330
        // is covered in steps of 16.5, well below the 110 between rows.
        for (int step = 1; step <= 20; ++step) {
            stage().moveTouch(from - Vec2(0, down * static_cast<float>(step) / 20));
            screen.step();
        }
        stage().endTouch(from - Vec2(0, down));
    }

    std::string order() const {
        std::string names;
        for (int slot = 1; slot <= 5; ++slot) {
            TableViewCell& row = rows->getCell(slot);
            // Each row must also rest exactly in its slot: slot 1 at y 600, slot 2 at 490, down to
            // 160 for slot 5.
            EXPECT_EQ(row.rowView().getBoundingBox(), Rect(0, 710 - 110 * slot, 680, 100));
            names += row.text("txtName").getString() + row.text("txtXinfa").getString();
        }
        return names;
    }

    TableViewMove* rows = nullptr;
    std::string ends;
    int refusals = 0;
};

TEST_F(MovableRows, ARowPushesOthersAsideUntilALockedOneRefuses) {
    drag(1, "txtName", 330);
    // 330 is three rows down and would end in slot 4, but that one is locked, so the row stops in
    // slot 3.
    EXPECT_EQ(order(), "2b3c1a4d5e");
    EXPECT_GT(refusals, 0);
    // The locked row cannot be picked up, so this drag leaves no entry in ends.
    drag(4, "txtName", -110);
    drag(2, "txtName", 0);
    EXPECT_EQ(order(), "2b3c1a4d5e");
    EXPECT_EQ(ends, "1>3 2>2 tap ");
}

TEST_F(MovableRows, AChildTravelsWithoutItsRow) {
    const Rect place = rows->getCell(1).widget("xinfa").getWorldBox();
    // Up by 220 is two rows, from slot 3 to slot 1. The letters a and b move down one row each,
    // while the digits stay.
    drag(3, "xinfa", -220);
    EXPECT_EQ(order(), "1c2a3b4d5e");
    // The child that arrived fills exactly the place of the one that left.
    EXPECT_EQ(rows->getCell(1).widget("xinfa").getWorldBox(), place);
    // One row down lies the locked slot 4, so the child goes back to 3. It did move, hence "3>3"
    // without tap.
    drag(3, "xinfa", 110);
    EXPECT_EQ(order(), "1c2a3b4d5e");
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(ends, "3>1 3>3 ");
}

}  // namespace
}  // namespace cloudstep
