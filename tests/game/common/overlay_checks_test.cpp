// The tour's checks of what lies over a full screen's widgets, on small screens that show each kind of fault.
#include <functional>

#include <gmock/gmock.h>

#include "engine/layout/layouts.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "platform/files.h"
#include "support/game/bubble_row.h"
#include "support/game/game.h"
#include "support/game/layer_taps.h"
#include "support/screen/covering.h"
#include "support/screen/mirrored_pictures.h"
#include "ui/display.h"
#include "ui/drive/screen_text.h"
#include "ui/lookup.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {

inline constexpr Window<> sys_overlay_title{"sys_overlay_title"};
inline constexpr Window<> sys_overlay_list{"sys_overlay_list"};
inline constexpr Window<> sys_overlay_layer{"sys_overlay_layer"};
inline constexpr Window<> sys_overlay_text{"sys_overlay_text"};
inline constexpr Window<> sys_overlay_pages{"sys_overlay_pages"};
inline constexpr Window<> sys_overlay_items{"sys_overlay_items"};
inline constexpr Window<> unit_overlay_tab{"unit_overlay_tab"};
inline constexpr Window<> unit_overlay_page{"unit_overlay_page"};

// A side tab that slides in from the right edge, as the homeland's friends' tab does.
class OverlayLayer : public View<> {
    void initWidget() override {
        createUnitView(unit_overlay_tab, widget("nodeTab"));
        createUnitView(unit_overlay_page, widget("nodePage"));
    }
};

VIEW_CLASS(sys_overlay_title, View<>)
VIEW_CLASS(sys_overlay_list, View<>)
VIEW_CLASS(sys_overlay_layer, OverlayLayer)
VIEW_CLASS(sys_overlay_text, View<>)
VIEW_CLASS(sys_overlay_pages, View<>)
VIEW_CLASS(sys_overlay_items, View<>)
VIEW_CLASS(unit_overlay_tab, View<>)
VIEW_CLASS(unit_overlay_page, View<>)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class OverlayChecks : public testing::Test {
protected:
    OverlayChecks() {
        for (const char* file :
             {"overlay_title", "overlay_list", "overlay_layer", "overlay_text", "overlay_pages", "overlay_items"}) {
            layouts().define(file, files().read(fmt::format("tests/data/layout/{}.xml", file)).value());
        }
        layouts().define("overlay_tab",
                         R"(<Panel size="64 64"><Button name="btnHandle" style="secondary" size="64 64"/></Panel>)");
        layouts().define("overlay_page", R"(<Column name="pnlPage" style="dark" size="480 320" justify="center">
                                              <Button name="btnPill" style="small">服  用</Button>
                                            </Column>)");
        if (!viewConf().find(sys_overlay_title.name)) {
            addWindow<sys_overlay_title>({.file = "overlay_title", .wtype = VC::SYSTEM});
            addWindow<sys_overlay_list>({.file = "overlay_list", .wtype = VC::SYSTEM});
            addWindow<sys_overlay_layer>({.file = "overlay_layer", .wtype = VC::SYSTEM});
            addWindow<sys_overlay_text>({.file = "overlay_text", .wtype = VC::SYSTEM});
            addWindow<sys_overlay_pages>({.file = "overlay_pages", .wtype = VC::SYSTEM});
            addWindow<sys_overlay_items>({.file = "overlay_items", .wtype = VC::SYSTEM});
            addWindow<unit_overlay_tab>({.file = "overlay_tab"});
            addWindow<unit_overlay_page>({.file = "overlay_page"});
        }
        game.enter("veteran");
    }

    ViewBase& open(const Window<>& screen) {
        viewMgr().showUI(screen);
        game.wait(2);
        return *viewMgr().findShowUI(screen.name);
    }

    // The row's home, moved onto that place of the screen.
    static void homeAt(ViewBase& screen, Vec2 world) {
        Node& home = *seekChild(screen, "nodeBubbleHome");
        home.setPosition(home.getParent()->convertToNodeSpace(world));
    }

    // What the picture of the screen shows hidden.
    std::vector<std::string> hiddenTexts(const ViewBase& screen) {
        return lookAtPicture(
                   {&screen}, [this] { game.picture(); }, &pixels)
            .hiddenTexts;
    }

    std::vector<std::string> hiddenItems(const ViewBase& screen) {
        return lookAtPicture(
                   {&screen}, [this] { game.picture(); }, &pixels)
            .hiddenItems;
    }

    Game game;
    MirroredPictures pixels;
};

// The row lies over the screen's title, which is no text of the frame's header but the heading at the top of the
// screen, and over the progress line that stands in the middle under it; below them it lies over neither. Where a
// plate with the title drawn on it stands in their place, the plate is the title, but not a plate at the side nor one
// that takes taps.
TEST_F(OverlayChecks, TheTitleIsTheHeadingAtTheTopAndTheLineInItsMiddleWhateverTheirNames) {
    ViewBase& screen = open(sys_overlay_title);
    const auto liesOverEach = [&](const std::vector<TitleLine>& lines) {
        for (const TitleLine& line : lines) {
            SCOPED_TRACE(line.text);
            homeAt(screen, {display().gameWindow().center().x, line.box.center().y});
            EXPECT_THAT(bubbleRowFaults(),
                        ElementsAre(HasSubstr(fmt::format("lies over the screen's title \"{}\"", line.text))));
        }
    };
    std::vector<TitleLine> lines = titleLines(screen);
    ASSERT_EQ(lines.size(), 2U);
    liesOverEach(lines);
    EXPECT_EQ(lines[0].text, "第一章：朝歌城下");
    EXPECT_EQ(lines[1].text, "当前道盟进度：第一章30%");
    homeAt(screen, game.find("sys_overlay_title/txtState")->getWorldBox().center() - Vec2{0, 120});
    EXPECT_THAT(bubbleRowFaults(), IsEmpty());

    for (const char* name : {"sys_overlay_title/txtChapter", "sys_overlay_title/txtState"}) {
        game.find(name)->setVisible(false);
    }
    seekChild(screen, "pnlPlate")->setVisible(true);
    game.wait(0.2);
    lines = titleLines(screen);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text, "the picture dongzheng_title.png");
    EXPECT_EQ(lines[0].box, game.find("sys_overlay_title/imgBanner")->getWorldBox());
    liesOverEach(lines);

    // A rich text's letters, as a label's, make a heading wherever it is set.
    seekChild(screen, "pnlPlate")->setVisible(false);
    seekChild(screen, "txtRichTitle")->setVisible(true);
    game.wait(0.2);
    lines = titleLines(screen);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text, "第二章：孟津会师");
    liesOverEach(lines);
}

// The row rests over the list's banner, which takes no taps, as the list opens; but the rows below scroll up under
// it, and their buttons are covered all the same.
TEST_F(OverlayChecks, AListsRowsThatCanScrollUnderTheHomeAreCovered) {
    ViewBase& screen = open(sys_overlay_list);
    const Node& banner = *game.find("sys_overlay_list/pnlBanner");
    homeAt(screen, banner.getWorldBox().center());
    EXPECT_THAT(bubbleRowFaults(),
                ElementsAre(HasSubstr("lies where the rows of the list sys_overlay_list/lstDeeds come [")));
    // Taken off the list, the banner is what lies there and the row takes no taps.
    auto& list = dynamic_cast<ScrollView&>(*game.find("sys_overlay_list/lstDeeds"));
    list.setScrollEnabled(false);
    EXPECT_THAT(bubbleRowFaults(), IsEmpty());
}

// A list that shows no row yet brings them, once they come, anywhere in its view: the row over its empty view lies
// where they come all the same.
TEST_F(OverlayChecks, AnEmptyListsRowsComeAnywhereInItsView) {
    ViewBase& screen = open(sys_overlay_list);
    auto& list = dynamic_cast<ListView&>(*game.find("sys_overlay_list/lstDeeds"));
    homeAt(screen, game.find("sys_overlay_list/pnlBanner")->getWorldBox().center());
    list.removeAllItems();
    game.wait(0.2);
    EXPECT_THAT(bubbleRowFaults(),
                ElementsAre(HasSubstr("lies where the rows of the list sys_overlay_list/lstDeeds come [")));
}

// The chat button at its place lies over a button of the screen, and the screen's side tab over another: a tap on
// either goes to the layer above. Moved clear, both take their taps.
TEST_F(OverlayChecks, ATapOnAWidgetThatAnotherLayerTakesIsReported) {
    ViewBase& screen = open(sys_overlay_layer);
    Node& shop = *game.find("sys_overlay_layer/btnShop");
    const Node& chat = *game.find("chat_btn_layer/pnlChat");
    shop.setPosition(shop.getParent()->convertToNodeSpace(chat.getWorldBox().center() + Vec2{20, 0}));
    Node& handle = *seekChild(screen, "btnHandle");
    const Vec2 rest = handle.getPosition();
    const Node& tab = *game.find("sys_overlay_layer/btnTab");
    handle.setPosition(handle.getParent()->convertToNodeSpace(tab.getWorldBox().center()));
    game.wait(0.2);
    const std::vector<const Node*> shown{&screen};
    EXPECT_THAT(layerTapFaults(shown),
                testing::UnorderedElementsAre(
                    HasSubstr("of sys_overlay_layer/btnShop goes to chat_btn_layer/pnlChat"),
                    HasSubstr("centre of sys_overlay_layer/btnTab goes to unit_overlay_tab/btnHandle")));
    shop.setPosition(shop.getParent()->convertToNodeSpace(display().gameWindow().center()));
    handle.setPosition(rest);
    game.wait(0.2);
    EXPECT_THAT(layerTapFaults(shown), IsEmpty());
}

// The side tab's handle lies over the middle of the plot's right side alone, where a tile drawn as a diamond has its
// corner: the plot's centre and corners are clear of it, and a tap there still goes to the tab.
TEST_F(OverlayChecks, ATapOnTheMiddleOfASideThatAnotherLayerTakesIsReported) {
    ViewBase& screen = open(sys_overlay_layer);
    const Rect plot = game.find("sys_overlay_layer/btnPlot")->getWorldBox();
    Node& handle = *seekChild(screen, "btnHandle");
    const Vec2 from = handle.getParent()->convertToNodeSpace(handle.getWorldBox().center());
    handle.setPosition(handle.getPosition() +
                       handle.getParent()->convertToNodeSpace({plot.maxX() + 16, plot.center().y}) - from);
    game.wait(0.2);
    const std::vector<const Node*> shown{&screen};
    EXPECT_THAT(layerTapFaults(shown),
                ElementsAre(HasSubstr(
                    "middle of the right side of sys_overlay_layer/btnPlot goes to unit_overlay_tab/btnHandle")));
}

// The screen's own page, raised over its tab, hides it: a tap there is the page's, and the tab is no fault even where
// the page's button lies over it. A page that lets taps through to the tab leaves its button over the tab's. (Its own
// corner, down by the bar, is not what is tried here.)
TEST_F(OverlayChecks, AWidgetThatItsOwnWindowCoversIsNoFault) {
    ViewBase& screen = open(sys_overlay_layer);
    Node& page = *seekChild(screen, "nodePage");
    page.setVisible(true);
    const Node& tab = *game.find("sys_overlay_layer/btnTab");
    Node& pill = *seekChild(screen, "btnPill");
    page.setPosition(page.getPosition() + page.getParent()->convertToNodeSpace(tab.getWorldBox().center()) -
                     page.getParent()->convertToNodeSpace(pill.getWorldBox().center()));
    game.wait(0.2);
    const std::vector<const Node*> shown{&screen};
    Node& panel = *seekChild(screen, "pnlPage");
    panel.setTouchEnabled(true);
    EXPECT_THAT(layerTapFaults(shown), testing::Not(testing::Contains(HasSubstr("of sys_overlay_layer/btnTab "))));
    panel.setTouchEnabled(false);
    EXPECT_THAT(layerTapFaults(shown),
                ElementsAre(HasSubstr("centre of sys_overlay_layer/btnTab goes to unit_overlay_page/btnPill")));
}

// A page raised over the screen lies over the tab, above a catcher of its own that covers the whole screen, as a
// sidebar's that closes it: the catcher hides the tab, so that the page's button over it, which swallows the tap
// before the catcher could, is no fault. Without the catcher the tap goes to the button.
TEST_F(OverlayChecks, AWidgetUnderACatcherOfItsOwnWindowIsNoFaultBelowWhatSwallowsTheTap) {
    ViewBase& screen = open(sys_overlay_layer);
    Node& page = *seekChild(screen, "nodePage");
    page.setVisible(true);
    Node& part = *seekChild(screen, "pnlPage")->getParent();
    auto& catcher = part.addChild(std::make_unique<Widget>(), -1);
    catcher.setAnchorPoint({0, 0});
    catcher.setContentSize(display().gameWindow().size());
    catcher.setTouchEnabled(true);
    const Node& tab = *game.find("sys_overlay_layer/btnTab");
    Node& pill = *seekChild(screen, "btnPill");
    page.setPosition(page.getPosition() + page.getParent()->convertToNodeSpace(tab.getWorldBox().center()) -
                     page.getParent()->convertToNodeSpace(pill.getWorldBox().center()));
    game.wait(0.2);
    catcher.setPosition(part.convertToNodeSpace(display().gameWindow().origin()));
    game.wait(0.2);
    const std::vector<const Node*> shown{&screen};
    EXPECT_THAT(layerTapFaults(shown), testing::Not(testing::Contains(HasSubstr("of sys_overlay_layer/btnTab "))));
    catcher.setVisible(false);
    EXPECT_THAT(layerTapFaults(shown),
                ElementsAre(HasSubstr("centre of sys_overlay_layer/btnTab goes to unit_overlay_page/btnPill")));
}

// A page's heading that sticks out above its clip is cut at rest, where nothing brings it into sight; the last rows of
// a list, which wait below its view until it is scrolled, are not, nor is its first row, which the view shows whole.
TEST_F(OverlayChecks, ATextThatAClipCutsAtRestIsReported) {
    ViewBase& screen = open(sys_overlay_text);
    EXPECT_THAT(layoutFaults({&screen}), ElementsAre("\"秘境试炼\" is cut by the clip of pnlPage"));
    // Let down into its page, it is whole; a row of the list lifted past the top of the content is cut there.
    Node& heading = *seekChild(screen, "txtHeading");
    heading.setPositionY(heading.getPositionY() - 40);
    Node& first =
        *dynamic_cast<ScrollView&>(*game.find("sys_overlay_text/lstFloors")).getInnerContainer().getChildren().at(0);
    Node& floor = *first.getChildren().at(0);
    floor.setPositionY(floor.getPositionY() + first.getContentSize().height / 2 + 12);
    EXPECT_THAT(layoutFaults({&screen}), ElementsAre("\"第1层\" is cut by the clip of lstFloors"));
    // Lifted out of its page whole, it is hidden by the clip, and cut all the same: no scrolling brings it back.
    heading.setPositionY(heading.getPositionY() + 400);
    EXPECT_THAT(layoutFaults({&screen}),
                ElementsAre("\"秘境试炼\" is cut by the clip of pnlPage", "\"第1层\" is cut by the clip of lstFloors"));
    // Unless the game keeps it out of sight on purpose, as a battle's unit waiting off the stage for its turn.
    EXPECT_THAT(layoutFaults({&screen}, [&](const Node& node) { return &node == &heading; }),
                ElementsAre("\"第1层\" is cut by the clip of lstFloors"));
}

// A carousel's other pages wait beside its view for a swipe, or its arrows, to bring them, whether or not it lets
// itself be dragged: their texts are not cut. It rests only on its pages, so a text that lies halfway between two of
// them, or beyond the last, is cut at every rest.
TEST_F(OverlayChecks, ATextOnACarouselsOtherPageIsNotCutButOneOffItsPagesIs) {
    ViewBase& screen = open(sys_overlay_pages);
    auto& carousel = dynamic_cast<PageView&>(*game.find("sys_overlay_pages/pgvCards"));
    EXPECT_THAT(layoutFaults({&screen}), IsEmpty());
    carousel.setScrollEnabled(false);
    carousel.setCurrentPageIndex(1);
    EXPECT_THAT(layoutFaults({&screen}), IsEmpty());
    const float page = carousel.getContentSize().width;
    for (const float shift : {page / 2, page}) {
        SCOPED_TRACE(shift);
        Node& last = *seekChild(screen, "txtCard3");
        last.setPositionX(last.getPositionX() + shift);
        EXPECT_THAT(layoutFaults({&screen}), ElementsAre("\"第3件\" is cut by the clip of pgvCards"));
        last.setPositionX(last.getPositionX() - shift);
    }
    carousel.setScrollEnabled(true);
    Node& first = *seekChild(screen, "txtCard1");
    first.setPositionX(first.getPositionX() + page / 2);
    EXPECT_THAT(layoutFaults({&screen}), ElementsAre("\"第1件\" is cut by the clip of pgvCards"));
}

// A name drawn on a button's plate reads as a label does: set across the top of its page, it is cut at rest; the same
// button in the rows that wait below the list's view, or above it once the list is scrolled down, is not. A medallion
// whose rim alone runs out of its page shows its letter whole; lowered until the letter runs out too, it is cut.
TEST_F(OverlayChecks, ACaptionThatAClipCutsAtRestIsReported) {
    ViewBase& screen = open(sys_overlay_text);
    Node& rank = *seekChild(screen, "btnRank");
    Node& token = *seekChild(screen, "imgToken");
    auto& list = dynamic_cast<ScrollView&>(*game.find("sys_overlay_text/lstFloors"));
    for (Node* row : list.getInnerContainer().getChildren()) {
        for (Node* part : row->getChildren()) part->setVisible(true);
    }
    rank.setVisible(true);
    token.setVisible(true);
    game.wait(0.2);
    Node& heading = *seekChild(screen, "txtHeading");
    heading.setPositionY(heading.getPositionY() - 40);
    EXPECT_THAT(layoutFaults({&screen}), IsEmpty());
    // Nor is anything inside the page cut wherever the page lies, to a fraction of a point, as it does on a screen of
    // another shape.
    Node& pageNode = *seekChild(screen, "pnlPage");
    const Vec2 rest = pageNode.getPosition();
    const Vec2 lower(0, 420 - pageNode.getWorldBox().y);
    for (int step = 1; step <= 40; ++step) {
        pageNode.setPosition(rest + lower + Vec2(0.37F, 0.37F) * static_cast<float>(step));
        EXPECT_THAT(layoutFaults({&screen}), IsEmpty()) << pageNode.getWorldBox().y;
    }
    pageNode.setPosition(rest);

    const Rect page = pageNode.getWorldBox();
    rank.setPositionY(rank.getPositionY() + page.maxY() - rank.getWorldBox().center().y);
    token.setPositionY(token.getPositionY() + page.y - 16 - token.getWorldBox().y);
    const std::string cutRank = "the caption \"我的排名\" of btnRank is cut by the clip of pnlPage";
    EXPECT_THAT(layoutFaults({&screen}), ElementsAre(cutRank));
    list.jumpToBottom();
    EXPECT_THAT(layoutFaults({&screen}), ElementsAre(cutRank));
    token.setPositionY(token.getPositionY() + page.y - token.getWorldBox().center().y);
    EXPECT_THAT(layoutFaults({&screen}),
                testing::UnorderedElementsAre(cutRank, "the caption \"探\" of imgToken is cut by the clip of pnlPage"));
    // Lifted wholly out of the page, where nothing brings it into sight, the name is lost all the same.
    token.setVisible(false);
    rank.setPositionY(rank.getPositionY() + 200);
    EXPECT_THAT(layoutFaults({&screen}), ElementsAre(cutRank));
}

// A plate laid over the middle of the card's words hides them; a frame clear in its middle, laid over them too, does
// not, nor does the card that they sit on, drawn before them.
TEST_F(OverlayChecks, ATextThatAPictureOfItsWindowLiesOverIsReported) {
    ViewBase& screen = open(sys_overlay_text);
    EXPECT_THAT(hiddenTexts(screen), IsEmpty());
    seekChild(screen, "imgFrame")->setVisible(true);
    game.wait(0.2);
    EXPECT_THAT(hiddenTexts(screen), IsEmpty());
    const auto& keeper = dynamic_cast<const Text&>(*game.find("sys_overlay_text/txtKeeper"));
    Node& plate = *seekChild(screen, "imgPlate");
    plate.setPosition(plate.getParent()->convertToNodeSpace(keeper.toWorld().apply(keeper.getTextBounds()).center()));
    plate.setVisible(true);
    game.wait(0.2);
    EXPECT_THAT(
        hiddenTexts(screen),
        ElementsAre(
            "the text of sys_overlay_text/txtKeeper lies under imgPlate of sys_overlay_text [\"镇守秘境之人\"]"));
}

// The second shelf's button, let up onto the first shelf's frame, hides a real part of that row's picture. The
// shelves' own labels and buttons on their cards, the badge that the icon's panel sets on its corner and the label on
// its card hide nothing, nor does the button let up only into the gap between the rows, over nothing of either.
TEST_F(OverlayChecks, AnItemThatAWidgetOfAnotherItemLiesOverIsReported) {
    ViewBase& screen = open(sys_overlay_items);
    EXPECT_THAT(hiddenItems(screen), IsEmpty());
    const Rect first = game.find("sys_overlay_items/pnlShelf1")->getWorldBox();
    Node& take = *seekChild(*game.find("sys_overlay_items/pnlShelf2"), "btnTake");
    const auto raiseTo = [&](float centre) {
        const Vec2 at = take.getWorldBox().center();
        take.setPosition(take.getPosition() + take.getParent()->convertToNodeSpace({at.x, centre}) -
                         take.getParent()->convertToNodeSpace(at));
        game.wait(0.2);
    };
    raiseTo(first.minY() - 4 - take.getWorldBox().height / 2);
    EXPECT_THAT(hiddenItems(screen), IsEmpty());
    raiseTo(first.minY() + 8);
    EXPECT_THAT(hiddenItems(screen),
                ElementsAre(StartsWith("the picture of sys_overlay_items/pnlShelf1 lies under btnTake of "
                                       "sys_overlay_items [")));
}

// A full row of bubbles over a text that takes no taps, no title and in no list, lies over it all the same.
TEST_F(OverlayChecks, AFullRowOverAnyTextIsReported) {
    ViewBase& screen = open(sys_overlay_text);
    homeAt(screen, game.find("sys_overlay_text/txtKeeper")->getWorldBox().center());
    EXPECT_THAT(bubbleRowFaults(),
                ElementsAre(StartsWith(
                    "a full row of bubbles lies over the text of sys_overlay_text/txtKeeper [\"镇守秘境之人\"; ")));
}

// A full row of bubbles over the picture of a head, which takes no taps and has no text of its own, lies over it.
TEST_F(OverlayChecks, AFullRowOverAHeadsPictureIsReported) {
    ViewBase& screen = open(sys_overlay_items);
    EXPECT_THAT(bubbleRowFaults(), IsEmpty());
    homeAt(screen, game.find("sys_overlay_items/imgHead")->getWorldBox().center());
    EXPECT_THAT(bubbleRowFaults(),
                ElementsAre(StartsWith("a full row of bubbles lies over the picture of sys_overlay_items/imgHead [")));
}

// The chat button, resting at the left edge, lies over the start of a text set against that edge; set where its
// letters begin just clear of the button's pictures, the text is no fault, though its box reaches under them.
TEST_F(OverlayChecks, ATextThatTheChatButtonLiesOverIsReported) {
    ViewBase& screen = open(sys_overlay_text);
    const std::vector<const Node*> shown{&screen};
    EXPECT_THAT(chatButtonFaults(shown), IsEmpty());
    Rect button;
    const std::function<void(const Node&)> addPictures = [&](const Node& node) {
        for (const auto& child : node.ownedNodes()) {
            if (!child->isVisible()) continue;
            if (dynamic_cast<const Image*>(child.get())) {
                button = button.empty() ? child->getWorldBox() : button.united(child->getWorldBox());
            }
            addPictures(*child);
        }
    };
    addPictures(*game.find("chat_btn_layer/pnlChat"));
    ASSERT_FALSE(button.empty());
    auto& keeper = dynamic_cast<Text&>(*game.find("sys_overlay_text/txtKeeper"));
    const auto letters = [&] { return keeper.toWorld().apply(keeper.getTextBounds()); };
    const auto startAt = [&](float x) {
        keeper.setPosition(keeper.getPosition() + keeper.getParent()->convertToNodeSpace({x, button.center().y}) -
                           keeper.getParent()->convertToNodeSpace({letters().minX(), letters().center().y}));
        game.wait(0.2);
    };
    startAt(button.maxX() - 12);
    EXPECT_THAT(chatButtonFaults(shown),
                ElementsAre("the chat button lies over the text of sys_overlay_text/txtKeeper [\"镇守秘境之人\"]"));
    startAt(button.maxX() + 1);
    EXPECT_THAT(chatButtonFaults(shown), IsEmpty());
}

}  // namespace
}  // namespace cloudstep
