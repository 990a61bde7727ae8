/*
 * Drives the selection widgets with taps and drags on a simulated screen and checks what they
 * report. build wraps a piece of layout in a column on the bench, tap presses a named widget and
 * lets it settle, and note collects the reported numbers in heard. Comparing the whole of heard
 * also catches missing, repeated or misordered reports. The popup test instead registers two
 * windows that put the same Tabbed content on different base classes and checks the page and toast
 * they show.
 */
#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "support/screen/screen.h"
#include "ui/components/chk_group.h"
#include "ui/components/circle_scroll_view.h"
#include "ui/components/comb_list.h"
#include "ui/components/custom_list_view.h"
#include "ui/components/custom_page_view.h"
#include "ui/components/radio_buttons.h"
#include "ui/components/tab_strip.h"
#include "ui/components/tab_view.h"

namespace cloudstep {
namespace {

inline constexpr Window<> pop_tabs{"pop_tabs"};
inline constexpr Window<> pop_strip{"pop_strip"};

RadioGroupParams threeTabs() {
    const auto level = [](int) { return 30; };
    // Only the third button carries a funcId. isOpen answers false for every id, yet the second
    // tab can be opened, so the check touches only buttons that name a function.
    return {.buttons = {{.name = "a", .text = "道具"},
                        {.name = "b", .text = "装备"},
                        {.name = "c", .text = "符文", .funcId = 7}},
            .services = {.isOpen = [](int) { return false; }, .getPlayerLevel = level}};
}

template <class Base>
class Tabbed : public Base {
public:
    Tabbed() : Base({.size = {520, 400}, .isShowHelp = true}, threeTabs()) {}

private:
    void initAnimation() override {
        this->setTextTitle("宝库");
        std::map<int, Node*> pages;
        for (const int key : {1, 2, 3}) {
            Text& page =
                this->getContentPanel().template add<Text>("第" + std::to_string(key) + "页", 26, Color::black);
            page.pinTo(anchor::center);
            // Pages are keyed from 1, in the order of the buttons in threeTabs: key 2 belongs to
            // the second button.
            pages[key] = &page;
        }
        this->setTabPages(pages);
    }
};

}  // namespace

VIEW_CLASS(pop_tabs, Tabbed<TabView>)
VIEW_CLASS(pop_strip, Tabbed<CustomTabView>)

namespace {

class Selectors : public ::testing::Test, public Owner {
protected:
    Widget& build(std::string_view children) {
        // Each call defines the layout "test" anew, so a test passes only its own children and
        // gets the column that holds them.
        layouts().define("test", "<Column size='720 1280' justify='center'>" + std::string(children) + "</Column>");
        return screen.bench().addChild(layouts().load("test"));
    }
    void tap(std::string_view name) {
        screen.tap("bench/" + std::string(name));
        screen.wait(0.3);
    }
    Callback<int> note() {
        return guard([this](int value) { heard.push_back(value); });
    }

    Screen screen;
    std::vector<int> heard;
};

TEST_F(Selectors, ExactlyOneCheckBoxStaysSelected) {
    Widget& root = build(R"(<CheckBox name="c$i" repeat="2"/>)");
    CheckBox& first = root.get<CheckBox>("c1");
    ChkGroup group({&first, &root.get<CheckBox>("c2")}, note());
    tap("c1");
    EXPECT_TRUE(first.isSelected());
    tap("c2");
    EXPECT_FALSE(first.isSelected());
    group.selectChkIdx(1);
    EXPECT_TRUE(first.isSelected());
    // Two taps and one selectChkIdx give a single report: only the tap on c2 is heard, and a
    // selection made by code stays silent.
    EXPECT_EQ(heard, std::vector{2});
}

TEST_F(Selectors, TabsReportOnlyAllowedChanges) {
    Widget& root =
        build(R"(<Row name="tabs" style="tabs"><Button name="t$i" style="tab" each="甲|乙|丙">$item</Button></Row>)");
    TabStrip& tabs = TabStrip::create(root.get("tabs"), note());
    tabs.allows = [](int tab) { return tab != 3; };
    tabs.select(1);
    for (const char* name : {"t1", "t2", "t3"}) tap(name);
    // select(1) and the tap on t1 together report 1 once, since the second changes nothing. The
    // tap on t3 is refused by allows, so tab 2 stays selected.
    EXPECT_EQ(heard, (std::vector{1, 2}));
    EXPECT_TRUE(tabs.getButton(2).isSelected());
}

TEST_F(Selectors, RadioButtonsAnnounceTheirStartAndEachChange) {
    auto buttons =
        std::make_unique<RadioButtons>(RadioButtonsParams{.callback = guard([this](int at, Button&) { note()(at); })});
    // The title doubles as the node name, which lets the taps below find each button.
    for (const char* title : {"甲", "乙"}) buttons->addButton({.title = title}).setName(title);
    build("").addChild(std::move(buttons));
    for (const char* name : {"甲", "乙", "乙"}) tap(name);
    // The second tap on the same button changes nothing, so three taps leave only two entries.
    EXPECT_EQ(heard, (std::vector{1, 2}));
}

TEST_F(Selectors, TabbedPopupsSwitchPagesAndRefuseClosedFunctions) {
    addWindow<pop_tabs>({.desc = "页签", .wtype = VC::POPUP});
    addWindow<pop_strip>({.desc = "侧栏", .wtype = VC::POPUP});
    for (const std::string window : {"pop_tabs", "pop_strip"}) {
        viewMgr().showUI(window);
        screen.tap(window + "/b");
        screen.tap(window + "/c");
        screen.expectToast("符文30级开启");
        // The refused tap on c must leave the page of b showing.
        EXPECT_EQ(screen.textOf(window + "/pnlPopupBox"), "第2页");
        screen.wait(4);
        screen.shot("build/pictures/" + window + ".png");
        screen.tap(window + "/btnClose");
        // The first window has to be gone before the loop opens the next one.
        screen.waitForGone(window);
    }
}

TEST_F(Selectors, AGridListPlacesItsItemsAFrameLater) {
    auto& list = build("").add<CustomListView>(CustomListParams{.column = 2, .size = {200, 100}});
    list.setItemMargin(0, 10);
    for (int i = 0; i < 5; ++i) list.addItem(std::make_unique<Panel>(Size(80, 40))).setTag(i);
    list.setItemClickedHandler(guard([this](Widget& item) { note()(item.getTag()); }));
    // Items get their places only in the next frame, so sizes and positions may not be read before
    // this step.
    screen.step();
    // Five items in two columns make three rows of 40 + 10, hence the height of 150. Item 3 is in
    // the second row and second column: x is 200 / 2 = 100, and y is 150 - 50 = 100, counted from
    // the bottom.
    EXPECT_EQ(list.getInnerContainerSize(), Size(200, 150));
    EXPECT_EQ(list.getItem(3)->getPosition(), Vec2(100, 100));
    screen.tapAt(list.getItem(3)->getWorldBox().center());
    EXPECT_EQ(heard, std::vector{3});
}

TEST_F(Selectors, EndlessPagesWrapBothWays) {
    auto& pages = build("").add<CustomPageView>(Size(400, 300));
    pages.setName("pages");
    for (int i = 1; i <= 4; ++i) pages.addCustomPage(std::make_unique<Panel>()).setTag(i);
    pages.setPageTurnedHandler(guard([this](Widget& page) { note()(page.getTag()); }));
    for (const int way : {1, 1, -1, -1, -1}) {
        screen.drag("bench/pages", {way * 150, 0});
        screen.wait(0.5);
        // Four pages were added, but the view holds three items at a time, whichever way it turns.
        EXPECT_EQ(pages.getItemCount(), 3);
    }
    pages.toPrePage();
    screen.wait(0.5);
    // From page 1, two drags one way give 4 and 3, three the other way give 4, 1 and 2, and
    // toPrePage returns to 1. Passing between 4 and 1 in both directions shows the wrap.
    EXPECT_EQ(heard, (std::vector{4, 3, 4, 1, 2, 1}));
    EXPECT_EQ(pages.getCustomPages()[0]->getWorldBox(), pages.getWorldBox());
}

TEST_F(Selectors, TheWheelStopsAtItsEnds) {
    auto& wheel = build("").add<CircleScrollView>(CircleScrollParams{.size = {400, 600}, .callback = note()});
    wheel.setName("wheel");
    for (int i = 0; i < 2; ++i) wheel.addItem(std::make_unique<Panel>(Size(100, 100)));
    for (const int way : {-1, 1, 1}) {
        screen.drag("bench/wheel", {0, way * 60});
        screen.wait(0.5);
    }
    // The first drag pushes past the start and the third past the end, so only the second is
    // reported. Reported numbers count from 1, while getItems counts from 0.
    EXPECT_EQ(heard, std::vector{2});
    EXPECT_EQ(wheel.getCurrentItem()->getWorldBox().center(), wheel.getWorldBox().center());
    // Item 0 is now one place off the centre, where it is dimmed and shifted towards the left.
    EXPECT_EQ(wheel.getItems()[0]->getOpacity(), 205);
    EXPECT_LT(wheel.getItems()[0]->getPositionX(), 40);
}

TEST_F(Selectors, ADropDownShowsTheChoiceAndCloses) {
    Widget& root = build(
        R"(<Row><Panel name="cell" size="200 60"><Text name="t"/></Panel><Button name="open" style="plus"/></Row>)");
    const auto fill = [](Widget& cell, int entry) { cell.get<Text>("t").setString("项" + std::to_string(entry)); };
    const CombList list(
        {.max = 3, .combCell = &root.get("cell"), .btnOpen = &root.get("open"), .clickCB = note(), .cellDataCB = fill});
    tap("open");
    // Three entries plus the cell in the row that shows the choice, which has the same name.
    EXPECT_EQ(screen.findAll("bench/cell").size(), 4U);
    tap("cell@项3");
    EXPECT_EQ(heard, std::vector{3});
    // A single text remains, so the entries are gone and the cell was filled with the chosen one.
    EXPECT_EQ(screen.textOf("bench"), "项3");
}

}  // namespace
}  // namespace cloudstep
