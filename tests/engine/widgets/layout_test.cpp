/*
 * Builds widgets from short layout texts and checks where they land, what they say and which
 * faults they raise. The fixture's build() makes the tree under root, and box() and get() then
 * find widgets by name. Tests change a widget and read a box straight after, without asking for a
 * layout in between. The y axis points up, so "top" means large y. Later tests define layouts,
 * element kinds and whole files through layouts() and Files, and run timelines by stepping the
 * stage.
 */
#include <filesystem>

#include "engine/layout/layout_element.h"
#include "engine/layout/timeline.h"
#include "engine/render/canvas.h"
#include "engine/render/image_cache.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"
#include "platform/bitmap.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "support/unit/faults.h"
#include "widget_fixture.h"

namespace cloudstep {
namespace {

using Layout = WidgetFixture;

TEST_F(Layout, PlacesAWidgetByEachKindOfRule) {
    // With no rule a sized panel is centred: (400 - 100) / 2 = 150. A position names the centre:
    // 25% of 400 less half of 20 is 90. In the growing row 400 - 80 - 2 × 10 leaves 300, shared 1
    // to 2, so the last panel is 200 wide and begins at 80 + 10 + 100 + 10 = 200. The row without
    // a gap attribute shows a default of 8: it is 68 wide, begins at 166, and its second panel at
    // 214. The panel at half scale takes up 20, not 40. The scroll view yields to the maximum
    // height: 100 - 30 = 70.
    const std::pair<std::string, Rect> cases[] = {
        {R"(<Panel name="a" size="100 50"/>)", {150, 125, 100, 50}},
        {R"(<Panel name="a" size="100 50" at="top-right" margin="10"/>)", {290, 240, 100, 50}},
        {R"(<Panel name="a" size="50% 20" at="bottom" offset="5 -5"/>)", {105, -5, 200, 20}},
        {R"(<Panel name="a" size="20" pos="25% 40"/>)", {90, 30, 20, 20}},
        {R"(<Panel name="a"/>)", {0, 0, 400, 300}},
        {R"(<Column size="fill" gap="10" padding="20"><Panel height="50"/><Panel name="a"/></Column>)",
         {20, 20, 360, 200}},
        {R"(<Row height="40" gap="10"><Panel width="80"/><Panel grow="1"/><Panel name="a" grow="2"/></Row>)",
         {200, 130, 200, 40}},
        {R"(<Row justify="between" at="top"><Panel size="40"/><Panel name="a" size="20"/></Row>)", {380, 270, 20, 20}},
        {R"(<Row><Panel size="40"/><Panel name="a" size="20 fill"/></Row>)", {214, 130, 20, 40}},
        {R"(<Column at="left" align="right"><Panel size="60 20"/><Panel name="a" size="40" scale="0.5"/></Column>)",
         {40, 126, 20, 20}},
        {R"(<Grid columns="2" gap="0" justify="center"><Panel size="50" repeat="2"/><Panel name="a" size="50"/></Grid>)",
         {175, 100, 50, 50}},
        {R"(<Column maxHeight="100" gap="0"><Panel height="30"/><ScrollView name="a"><Panel height="500"/></ScrollView></Column>)",
         {0, 100, 400, 70}},
    };
    for (const auto& [xml, expected] : cases) {
        build(R"(<Panel size="400 300">)" + xml + "</Panel>");
        EXPECT_EQ(box("a"), expected) << xml;
    }
}

TEST_F(Layout, ReflowsWhenTextOrVisibilityChangesButLeavesMovedWidgets) {
    // c is moved by hand below and must keep its place while the row shifts b.
    build(R"(<Row gap="10"><Text name="a">道</Text><Panel name="b" size="20"/><Panel name="c" size="20"/></Row>)");
    const float before = box("b").x;
    get("c").setPositionX(500);
    get<Text>("a").setString("道道道");
    // Two more characters at the default size of 24.
    EXPECT_NEAR(box("b").x, before + 48, 1);
    get("a").setVisible(false);
    // A hidden widget gives up its gap along with its width, so b moves to the very start.
    EXPECT_EQ(box("b").x, 0);
    EXPECT_EQ(get("c").getPositionX(), 500);

    get("b").setLocalZOrder(5);
    get("c").resetPosition();
    // Back under the row's control: 20 for b and a gap of 10. The z order given to b changes what
    // is drawn on top, not the order in the row.
    EXPECT_EQ(box("c"), Rect(30, 0, 20, 20));
}

// Code that turns a widget about another anchor and sets it on the very spot its column gave it has placed it
// there: the column must not take it back when it next lays out. A coordinate that code left follows the column.
TEST_F(Layout, APositionSetAfterAChangeOfAnchorIsTheCodesEvenAtTheLayoutsSpot) {
    // The column is 60 wide and 80 high, with the centres of a, b and c at heights 50, 30 and 10.
    build(R"(<Column gap="0"><Panel name="top" size="60 20"/><Panel name="a" size="20"/>
        <Panel name="b" size="20"/><Panel name="c" size="20"/></Column>)");
    Widget& a = get("a");
    Widget& b = get("b");
    Widget& c = get("c");
    ASSERT_EQ(a.getPosition(), Vec2(30, 50));
    a.setAnchorPoint(anchor::bottom);
    // Sets the value that is there already. It must still count as placed by code, so comparing
    // old and new positions is not enough to tell.
    a.setPosition(a.getPosition());
    b.setAnchorPoint(anchor::bottom);
    // Only x is claimed here; y stays with the column.
    b.setPositionX(b.getPositionX());
    c.setAnchorPoint(anchor::bottom);

    get("top").setVisible(false);
    // Without the top panel the column is 20 wide and 60 high. a keeps both coordinates. b keeps x
    // = 30, while its y becomes 20, its lower edge, as the anchor is now at the bottom. c follows
    // in both, to the middle of 20 and the floor.
    EXPECT_EQ(a.getPosition(), Vec2(30, 50));
    EXPECT_EQ(b.getPosition(), Vec2(30, 20));
    EXPECT_EQ(c.getPosition(), Vec2(10, 0));
    EXPECT_EQ(box("c"), Rect(0, 0, 20, 20));

    // Gives both coordinates back, and a takes the top place, 40 to 60.
    a.resetPosition();
    EXPECT_EQ(box("a"), Rect(0, 40, 20, 20));
}

TEST_F(Layout, LongTextWrapsAndThePopupGrowsAroundIt) {
    build(
        R"(<Popup title="题"><Row><Panel size="100"/><Text name="t">短</Text></Row><Button name="b">好</Button></Popup>)");
    const Rect frame = box("popupFrame");
    std::string words;
    // 160 characters, far wider than any line in the popup, so the text has to wrap.
    for (int i = 0; i < 40; ++i) words += "天地玄黄";
    get<Text>("t").setString(words);
    EXPECT_FALSE(get<Text>("t").isCutOff());
    EXPECT_GT(box("popupFrame").height, frame.height + 100);
    // The text stays at least 36 inside the right edge of the frame, though a panel of 100 shares
    // its row.
    EXPECT_LE(box("t").maxX(), frame.maxX() - 36);
    // With y upwards the button is below the text: it was pushed down and not covered.
    EXPECT_LT(box("b").maxY(), box("t").minY());

    // Widening the root moves the frame to the new middle, 846 / 2 = 423.
    root->setContentSize({846, 1280});
    EXPECT_NEAR(box("popupFrame").center().x, 423, 1);
    get<Text>("t").setString("短");
    // The frame must shrink again too, to exactly its first size.
    EXPECT_EQ(box("popupFrame").size(), frame.size());
}

TEST_F(Layout, TextKnowsWhenItIsCutOff) {
    // Six characters of 24 need 144. In 100 they wrap to two lines, too high for 30. Shrinking
    // fits them into 100 at about 16 each, but 40 would need under 7, and the text then counts as
    // cut off.
    build(R"(<Column><Text name="wrap" size="100 30">一二三四五六</Text>
        <Text name="shrink" width="100" overflow="shrink">一二三四五六</Text>
        <Text name="hopeless" width="40" overflow="shrink">一二三四五六</Text>
        <Text name="dots" width="100" overflow="ellipsis">一二三四五六</Text></Column>)");
    EXPECT_TRUE(get<Text>("wrap").isCutOff());
    EXPECT_FALSE(get<Text>("shrink").isCutOff());
    EXPECT_TRUE(get<Text>("hopeless").isCutOff());
    // Dots are a chosen way to shorten, so they do not count as cut off, and getString() still
    // gives the whole text.
    EXPECT_FALSE(get<Text>("dots").isCutOff());
    EXPECT_EQ(get<Text>("dots").getString(), "一二三四五六");
    EXPECT_EQ(Text::addLineBreakChar("仙道"), "仙\n道\n");
}

TEST_F(Layout, ClonesOfATemplateLayThemselvesOut) {
    build(R"(<Column width="300" gap="0"><Row name="row" template="true" justify="end">
        <Button name="b" z="2">甲</Button><Text name="t">乙</Text></Row></Column>)");
    // The template itself takes no room in the column.
    EXPECT_EQ(root->getContentSize().height, 0);
    Widget& first = get("row").cloneInto(*root);
    Widget& second = get("row").cloneInto(*root);
    // Both clones hold a "t" and a "b", so they are looked up from the clone and not from the
    // root.
    second.get<Text>("t").setString(1234567);
    // The later clone is directly below the earlier one, as the column has no gap.
    EXPECT_EQ(first.getWorldBox().minY(), second.getWorldBox().maxY());
    EXPECT_EQ(second.get("t").getWorldBox().maxX(), 300);
    // The row is set to its end: the text keeps its right edge at 300 and its greater length
    // pushes the button left.
    EXPECT_LT(second.get("b").getPositionX(), first.get("b").getPositionX());
    EXPECT_EQ(second.get<Button>("b").getTitleText(), "甲");
}

TEST_F(Layout, StylesPartsRepeatsAndTones) {
    build(R"(<Column tone="dark">
      <Style name="loud" style="heading" fontSize="40"/>
      <Part name="Pair" label="默认" extra=""><Row><Text name="label">$label：$1</Text><Text name="x" if="$extra"/><Slot/></Row></Part>
      <Pair name="p$i" each="甲|乙" label="$item"><Text name="in" style="loud" size="41"/></Pair>
      <Use part="Pair" name="last" extra="true" style="card"/></Column>)");
    // The repeat counts from 1, so p2 has the second item. "$1" is no parameter of the part and
    // stays as written.
    EXPECT_EQ(get<Text>("p2/label").getString(), "乙：$1");
    EXPECT_EQ(get<Text>("last/label").getString(), "默认：$1");
    // The widget's own size beats the 40 of its style, while bold comes through "loud" from the
    // heading it builds on.
    EXPECT_EQ(get<Text>("p1/in").getFontSize(), 41);
    EXPECT_TRUE(get<Text>("p1/in").getStyle().bold);
    // An empty parameter makes the condition false, and the element is not created at all.
    EXPECT_FALSE(root->find("p1/x"));
    EXPECT_TRUE(root->find("last/x"));
    EXPECT_EQ(get<Text>("p1/label").getTextColor(), Color::hex(0xF3EAD3));
    // Inside the card the text takes another colour than on the dark tone around it.
    EXPECT_EQ(get<Text>("last/label").getTextColor(), Color::hex(0x4A3620));
}

TEST_F(Layout, UpperLayersAddElements) {
    // The maker reads just its own attribute. The name is applied outside it, which is why
    // box("a") finds the widget.
    layouts().registerElement("Square", [](const LayoutElement& element) {
        return std::make_unique<Panel>(Size(element.number("side", 0), element.number("side", 0)));
    });
    build(R"(<Row gap="0"><Square side="10"/><Square name="a" side="30"/></Row>)");
    EXPECT_EQ(box("a"), Rect(10, 0, 30, 30));
}

TEST_F(Layout, DocumentsLongUnusedAreReadAgainAndNoneWhileItIsBuilt) {
    constexpr int files = 80;
    for (int file = 0; file < files; ++file) {
        layouts().define(fmt::format("many/{}", file), fmt::format(R"(<Text name="t">{}</Text>)", file));
    }
    // Builds every other file while the one that holds it is being built.
    layouts().registerElement("Everything", [](const LayoutElement&) {
        // Loading all eighty during the build puts pressure on whatever keeps read documents. The
        // outer one still has two texts to build after this, and must not be let go before then.
        auto all = std::make_unique<Panel>();
        for (int file = 0; file < files; ++file) all->addChild(layouts().load(fmt::format("many/{}", file)));
        return all;
    });
    build(R"(<Column><Everything name="all"/><Text name="after">后</Text><Text name="last">末</Text></Column>)");
    EXPECT_EQ(get<Text>("last").getString(), "末");
    EXPECT_EQ(get("all").getChildrenCount(), files);
    // The first, the last and the first again, so that a document long unused is asked for as well
    // as a recent one.
    for (const int file : {0, files - 1, 0}) {
        const auto again = layouts().load(fmt::format("many/{}", file));
        EXPECT_EQ(dynamic_cast<Text&>(*again->find("t")).getString(), std::to_string(file));
    }
    // Reading a document again is no change to it, so the revision must stay the same.
    const std::uint64_t revision = layouts().revision();
    // The second round asks for the file on disk after eighty others were loaded in between.
    for (int round = 0; round < 2; ++round) {
        const auto onDisk = layouts().load("base/unit_mask_text");
        EXPECT_EQ(dynamic_cast<Text&>(*onDisk->find("txtTips")).getString(), "点击空白处关闭");
        for (int file = 0; file < files; ++file) layouts().load(fmt::format("many/{}", file));
    }
    EXPECT_EQ(layouts().revision(), revision);
}

// An application booted again takes what the last one made of the package's layouts only where it would make the same:
// it sees a file changed since, even one that a part of another file names, a kind that it knows otherwise, a file that
// it defines itself and an update's file before the package's.
TEST_F(Layout, ALayoutReadAgainSeesTheFilesAsTheyAreNow) {
    const std::string package = files().dataDir();
    // Replaces the fixture's files with one that reads and writes in the same folder, so the test
    // can play both the package and the machine.
    Files& machine = services.provide<Files>(package, package + "data");
    machine.write(package + "res/layout/styles.xml", "<Styles/>");
    machine.write(package + "res/layout/parts/mark.xml", R"(<Text>part</Text>)");
    machine.write(package + "res/layout/t/part.xml", R"(<Text name="t">一</Text>)");
    // The window names one file through Use and the other through the tag Mark, which stands for
    // parts/mark.xml. Neither text is in the window's own file.
    machine.write(package + "res/layout/t/window.xml", R"(<Column><Use part="t/part"/><Mark name="m"/></Column>)");
    // Boots an application of its own each time. Its services lie over the current ones and go at
    // the end of the call, so the next call starts with nothing in memory and can take over only
    // what was stored. The hook runs before the first load.
    const auto shown = [](const std::function<void()>& before) {
        Services application(&Services::current());
        const Services::Use inside(application);
        if (before) before();
        const auto root = layouts().load("t/window");
        return dynamic_cast<Text&>(*root->find("t")).getString() + " " +
               dynamic_cast<Text&>(*root->find("m")).getString();
    };
    EXPECT_EQ(shown({}), "一 part");
    // The same files again: this time the result may come from what the first boot made.
    EXPECT_EQ(shown({}), "一 part");
    const auto timeline = [] {
        Services application(&Services::current());
        const Services::Use inside(application);
        return layouts().timelineOf("t/window");
    };
    // Equal only if the second boot takes what the first one left; the message tells what happened
    // otherwise.
    EXPECT_EQ(timeline(), timeline()) << "made again of the same files";
    // The window's file is untouched and the new text is as many bytes long as the old, so neither
    // the window alone nor a file size gives the change away.
    machine.write(package + "res/layout/t/part.xml", R"(<Text name="t">二</Text>)");
    EXPECT_EQ(shown({}), "二 part");
    const auto marks = [] {
        layouts().registerElement("Mark", [](const LayoutElement&) {
            auto mark = std::make_unique<Text>();
            mark->setString("widget");
            return mark;
        });
    };
    // A kind registered in code goes before the part file of the same name, and the next boot,
    // which does not know it, must find the file again.
    EXPECT_EQ(shown(marks), "二 widget");
    EXPECT_EQ(shown({}), "二 part");
    EXPECT_EQ(shown([] { layouts().define("t/part", R"(<Text name="t">三</Text>)"); }), "三 part");
    EXPECT_EQ(shown({}), "二 part");
    // From here on a file in the update's folder goes before the package's.
    machine.addSearchPath(machine.updateDir());
    machine.write(machine.updateDir() + "res/layout/t/part.xml", R"(<Text name="t">四</Text>)");
    EXPECT_EQ(shown({}), "四 part");
    // Now the update's own file changes, again at the same length.
    machine.write(machine.updateDir() + "res/layout/t/part.xml", R"(<Text name="t">五</Text>)");
    EXPECT_EQ(shown({}), "五 part");
}

TEST_F(Layout, FaultsNameTheFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Text></Row>", "mismatch"},
        {"<Banana/>", "Banana"},
        {R"(<Text colour="red"/>)", "colour"},
        {R"(<Text color="puce"/>)", "puce"},
        {R"(<Panel width="wide"/>)", "wide"},
        {R"(<Panel width="nan"/>)", "nan"},
        {R"(<Panel at="middle"/>)", "top-left"},
        {R"(<Text style="nope"/>)", "nope"},
        {R"(<Grid/>)", "columns"},
        {R"(<Panel>words</Panel>)", "text"},
        {R"(<Panel repeat="-1"/>)", "repeat"},
        {R"(<Part name="Me"><Me/></Part><Me/>)", "without end"},
        {R"(<Style name="me" style="me"/><Text style="me"/>)", "without end"},
        {R"(<Timeline name="t"><Animate target="who" x="0 1"/></Timeline>)", "who"},
        {R"(<Timeline name="t"><Animate x="1:0 0:1"/></Timeline>)", "order"},
    };
    for (const auto& [xml, mention] : cases) {
        try {
            build("<Panel>\n" + xml + "\n</Panel>");
            ADD_FAILURE() << xml;
        } catch (const Fault& fault) {
            // The place comes first in the message, then the offending word. For the wrong
            // position the word looked for is "top-left", one of the names that would have been
            // right.
            EXPECT_TRUE(std::string(fault.what()).starts_with("res/layout/test.xml:2: ")) << fault.what();
            EXPECT_NE(std::string(fault.what()).find(mention), std::string::npos) << fault.what();
        }
    }
    EXPECT_THROW(layouts().load("no/such"), Fault);
}

TEST_F(Layout, AnImageOutsideTheResourcesIsNeverRead) {
    // A real picture, outside the folder that holds res/.
    const std::string secret = files().dataDir() + "secret.png";
    // It exists and can be decoded, so a missing image below cannot be put down to a bad file.
    ASSERT_TRUE(files().write(secret, encodePng(Bitmap(8, 8, {255, 0, 0, 255}))));
    const std::string climbing = std::filesystem::relative(secret).string();
    // If the relative path did not climb, the cases below would test something else.
    ASSERT_TRUE(climbing.starts_with("../"));
    for (const std::string& path : {climbing, secret, "res/../" + climbing}) {
        // Made anew for each path, so that a fault from the path before cannot satisfy the check.
        ExpectedFaults faults;
        // The fault is reported and not thrown: the panel is still built.
        build(fmt::format(R"(<Panel><Image name="a" src="{}"/></Panel>)", path));
        EXPECT_TRUE(faults.mention(path + " lies outside the resources")) << path;
        EXPECT_NE(images().frame(path)->size, Size(8, 8)) << path;
        EXPECT_FALSE(images().exists(path)) << path;
    }
}

TEST_F(Layout, TimelinesFollowTheLayoutAndLoseNoEvents) {
    build(R"(<Row gap="0"><Panel name="a" size="20"/><Panel name="b" size="20"/>
      <Timeline name="in" duration="0.5"><Animate target="b" x="-100 0" opacity="0:0 0.25:255"/><Animate target="a" opacity="0:0 0.25:255"/><Event at="0.1" name="hit"/></Timeline>
      <Timeline name="pulse" start="65"><Animate target="a" scale="1 2 1" duration="1"/></Timeline></Row>)");
    Timeline timeline("test", *root);
    std::string heard;
    timeline.setFrameEventCallFunc(guard([&](const std::string& name) { heard += name; }));
    timeline.setLastFrameCallFunc(guard([&] { heard += "."; }));

    timeline.play("in");
    // The timeline's x is relative to the place that the row gives: 20 - 100 = -80. It is applied
    // by play() itself, before any frame has passed.
    EXPECT_EQ(box("b").x, -80);
    // What a timeline slides moves of itself, though it runs no action of its own; what it only fades does not.
    EXPECT_TRUE(motionByTimeline(get("b")).once);
    EXPECT_FALSE(motionByTimeline(get("a")).once);
    get("a").setWidth(50);
    wait(kFrame);
    // One step of 5 s jumps over the event at 0.1 s and the end at 0.5 s. Both must still be
    // heard, and in that order.
    stage().step(5);
    EXPECT_EQ(heard, "hit.");
    // The panel before it grew to 50 during the run, and the slide ends at the new place and not
    // at the 20 it began with.
    EXPECT_EQ(box("b").x, 50);
    EXPECT_EQ(get("b").getOpacity(), 255);
    EXPECT_FALSE(motionByTimeline(get("b")).once);

    // Frame 65 is the start of "pulse", which lasts 1 s and loops.
    timeline.gotoFrameAndPlay(65, true);
    wait(2.5);
    // 2.5 s hold two ends of a round, hence two more dots. Halfway through the third the scale is
    // at its peak of 2.
    EXPECT_EQ(heard, "hit...");
    EXPECT_NEAR(get("a").getScale(), 2, 0.1);
    // A pulse round and round is the window's life.
    EXPECT_FALSE(motionByTimeline(get("a")).once);
    EXPECT_TRUE(motionByTimeline(get("a")).forever);

    const ExpectedFaults faults;
    timeline.play("missing");
    wait(0.1);
    // A timeline that does not exist still calls the last-frame function, so code that waits for
    // the end goes on.
    EXPECT_EQ(heard, "hit....");
    EXPECT_TRUE(faults.mention("missing"));
}

void expectNothingCutOff(const Node& node) {
    const auto* text = dynamic_cast<const Text*>(&node);
    // Nodes that are not texts pass. The message is built only on failure, and then text cannot be
    // null.
    EXPECT_FALSE(text && text->isCutOff()) << text->getString();
    for (const auto& child : node.ownedNodes()) expectNothingCutOff(*child);
}

// The pictures land in build/pictures/.
TEST_F(Layout, DrawsEveryWidgetInTheTheme) {
    Canvas canvas(makeOffscreenRenderer());
    for (const std::string name : {"every_widget", "plain_screen"}) {
        build(files().read("tests/data/layout/" + name + ".xml").value());
        // Walks the whole tree, so a label that no longer fits in any widget of these layouts
        // fails the test without anyone looking at the picture.
        expectNothingCutOff(*root);
        const FrameSetup setup{{0, 0, 720, 1280}, {720, 1280}, Color::hex(0x1B2733)};
        const Bitmap picture = canvas.capture(setup, [&] { stage().render(canvas); });
        writePng(picture, "build/pictures/" + name + ".png");
        // The next layout is built on the same stage; this one would otherwise show in its
        // picture.
        root->removeFromParent();
    }
}

}  // namespace
}  // namespace cloudstep
