/*
 * Checks when a view that calls refreshOn redraws: at its first show, once at the end of a frame
 * in which its events fired, and after being hidden only if something changed meanwhile. One view
 * class stands behind three windows and appends its window's name to a shared list at each redraw,
 * so the list gives both the number and the order of draws. Each test builds the screen first,
 * since that registers the layout and the windows, then shows windows, fires the events and
 * compares the list.
 */
#include <gmock/gmock.h>

#include "engine/layout/layouts.h"
#include "support/screen/screen.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

// What the windows have drawn, and the events they draw on.
struct Store {
    std::vector<std::string> drawn;
    Event<int> countChanged;
    Event<> nameChanged;
};

constexpr Window<> sys_shelf{"sys_shelf"};
constexpr Window<> sys_cover{"sys_cover"};
constexpr Window<> unit_shelf_row{"unit_shelf_row"};

class Shelf : public View<> {
    void initWidget() override { refreshOn(service<Store>().countChanged, service<Store>().nameChanged); }
    // The name tells the three windows apart, as they share this class.
    void redraw() override { service<Store>().drawn.push_back(getUiName()); }
};

}  // namespace

VIEW_CLASS(sys_shelf, Shelf)
VIEW_CLASS(sys_cover, Shelf)
VIEW_CLASS(unit_shelf_row, Shelf)

namespace {

class ShelfScreen : public Screen {
public:
    ShelfScreen() {
        layouts().define("shelf", R"(<Panel><Button name="btnClose">关</Button></Panel>)");
        addWindow<sys_shelf>({.file = "shelf", .wtype = VC::SYSTEM, .wneed = VC::NO});
        addWindow<sys_cover>({.file = "shelf", .wtype = VC::SYSTEM, .wneed = VC::NO});
        addWindow<unit_shelf_row>({.file = "shelf"});
    }

    // Fires both events that a window listens to, so even one change asks it twice to redraw.
    static void change() {
        service<Store>().countChanged.fire(3);
        service<Store>().nameChanged.fire();
    }
    static const std::vector<std::string>& drawn() { return service<Store>().drawn; }
    static void forget() { service<Store>().drawn.clear(); }
};

TEST(RefreshOn, AWindowDrawsOnceAtItsFirstShow) {
    ShelfScreen screen;
    ViewBase& shelf = *viewMgr().showUI(sys_shelf);
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre("sys_shelf")) << "at once, without a change";
    viewMgr().showUI(sys_cover);
    // The shelf lies under the cover here, so the row's first draw is put off until the cover
    // closes.
    shelf.createUnitView(unit_shelf_row, shelf.getUiNode());
    screen.wait(1);
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre("sys_shelf", "sys_cover")) << "a part made while hidden waits";

    screen.tap("sys_cover/btnClose");
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre("sys_shelf", "sys_cover", "unit_shelf_row"));
}

TEST(RefreshOn, AShownWindowRedrawsOnceAtTheFramesEnd) {
    ShelfScreen screen;
    ViewBase& shelf = *viewMgr().showUI(sys_shelf);
    shelf.createUnitView(unit_shelf_row, shelf.getUiNode());
    // Drops the draws of the first show, leaving only those that the changes cause.
    ShelfScreen::forget();
    ShelfScreen::change();
    // Two changes of two events make four requests, yet each window may add its name only once.
    ShelfScreen::change();
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre()) << "not while the frame's events go on";
    screen.step();
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre("sys_shelf", "unit_shelf_row"));
    // The redraw has used up the request, so later frames add nothing to the two names.
    screen.wait(1);
    EXPECT_EQ(ShelfScreen::drawn().size(), 2u);
}

TEST(RefreshOn, AHiddenWindowRedrawsWithItsPartsWhenShownAgain) {
    ShelfScreen screen;
    ViewBase& shelf = *viewMgr().showUI(sys_shelf);
    shelf.createUnitView(unit_shelf_row, shelf.getUiNode());
    viewMgr().showUI(sys_cover);
    ShelfScreen::forget();
    ShelfScreen::change();
    screen.wait(1);
    // The cover is on show and answers the change; the shelf and its row still owe their redraw.
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre("sys_cover"));

    screen.tap("sys_cover/btnClose");
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre("sys_cover", "sys_shelf", "unit_shelf_row"));
    viewMgr().showUI(sys_cover);
    viewMgr().closeUI(sys_cover);
    screen.wait(1);
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre("sys_cover", "sys_shelf", "unit_shelf_row", "sys_cover"))
        << "shown again without a change the shelf draws nothing; the new cover draws at its first show";
}

TEST(RefreshOn, AWindowClosedMeanwhileDrawsNothing) {
    ShelfScreen screen;
    viewMgr().showUI(sys_shelf);
    ShelfScreen::forget();
    ShelfScreen::change();
    // Closed before any frame has ended, while the redraw is still pending.
    viewMgr().closeUI(sys_shelf);
    screen.wait(1);
    // Fired with the window gone, this shows that no listener outlives it.
    ShelfScreen::change();
    screen.wait(1);
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre());

    viewMgr().showUI(sys_shelf);
    ShelfScreen::forget();
    ShelfScreen::change();
    screen.step();
    EXPECT_THAT(ShelfScreen::drawn(), ElementsAre("sys_shelf")) << "a new one listens afresh";
}

}  // namespace
}  // namespace cloudstep
