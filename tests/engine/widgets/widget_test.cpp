/*
 * Drives widgets through whole gestures, key presses and frames, then checks the boxes, events and
 * texts that result. Taps pass no time, so two in a row fall at the same instant; the clock moves
 * only in the fixture's wait, which drag also uses. Trees come from layout text, and get and box
 * find widgets by name below the latest root. Positions have y growing upwards, which the
 * scrolling numbers rely on.
 */
#include "engine/skin/skin.h"
#include "engine/widgets/bitmap_text.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/touch_hooks.h"
#include "engine/widgets/widget_factory.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/text_entry.h"
#include "support/unit/descriptors.h"
#include "support/unit/faults.h"
#include "widget_fixture.h"

namespace cloudstep {
namespace {

// Records what touches cause. Click handlers append the widget's name to `heard`, so the string
// shows order as well as count, and the hooks fill `sounds` and `log`.
class Touches : public WidgetFixture {
protected:
    void SetUp() override {
        TouchHooks& hooks = service<TouchHooks>();
        hooks.windowNameOf = [](const Node&) { return "pop"; };
        hooks.playSound = [this](int id) { sounds.push_back(id); };
        hooks.log = [this](std::string_view line) { log += line; };
        hooks.isInGuide = [this] { return inGuide; };
        build(R"(<Row gap="0"><Button name="a">甲</Button><Button name="b">乙</Button>
            <Image name="image" src="star"/><Panel name="mask" size="50" silent="true"/></Row>)");
        // Handlers go on the widgets of this row only, so a test that builds another tree starts
        // without them.
        for (Widget* widget : root->getWidgets()) {
            widget->setClickFunc(guard([this, widget] { heard += widget->getName(); }));
        }
    }

    std::string heard;
    std::string log;
    std::vector<int> sounds;
    // The hook reads this at each query, so a test can leave the guide midway by clearing it.
    bool inGuide = true;
};

TEST_F(Touches, AQuickSecondTapOnTheSameWidgetIsDropped) {
    tap("a");
    wait(0.1);
    // Only 0.1 s after the first click, so it is dropped; b, tapped at the same moment, is another
    // widget and is heard.
    tap("a");
    tap("b");
    EXPECT_EQ(heard, "ab");
    EXPECT_TRUE(log.starts_with("视图[pop], 控件名:a, 点击位置[x:100,y:36]click twice ")) << log;

    // Pressed at 0.1 s, the moment of the dropped tap, and let go at 0.3 s, this click counts
    // again.
    stage().beginTouch(box("a").center());
    wait(0.2);
    stage().endTouch(box("a").center());
    EXPECT_EQ(heard, "aba");
}

TEST_F(Touches, ADraggedClickSoundsButDoesNotCountExceptInAGuide) {
    drag(box("a").center(), {26, 0});
    EXPECT_EQ(heard, "");
    EXPECT_EQ(sounds, std::vector{6001});

    get("a").setGuideCB(guard([this] { heard += "guide "; }));
    get("a").setGuideCB(guard([this] { heard += "second "; }));
    // The same drag now clicks, because a guide callback is waiting. It runs before the click
    // handler, and it is the first one set: the second setGuideCB did not replace it.
    drag(box("a").center(), {26, 0});
    EXPECT_EQ(heard, "guide a");

    inGuide = false;
    get("b").setGuideCB(guard([this] { heard += "late "; }));
    // Outside a guide the click goes through without "late ", and the waiting callback is dropped
    // rather than kept.
    tap("b");
    EXPECT_EQ(heard, "guide ab");
    EXPECT_FALSE(get("b").hasGuideCB());
}

TEST_F(Touches, GreyChangesTheSoundButDisablingStopsTheTouch) {
    get("a").setGray(true);
    get("b").setEnabled(false);
    // Four different widgets, so none counts as a repeated tap. The grey button still clicks but
    // sounds 6002 instead of 6001, the disabled one gives neither click nor sound, and the image
    // and the silent panel click without a sound.
    for (const char* name : {"a", "b", "image", "mask"}) tap(name);
    EXPECT_EQ(heard, "aimagemask");
    EXPECT_EQ(sounds, std::vector{6002});
}

TEST_F(Touches, AButtonReturnsToTheTitleColourItWasFirstGreyedWith) {
    Button& button = get<Button>("a");
    button.setTitleColor(Color::white);
    root->setGray(true, true);
    EXPECT_EQ(button.getTitleColor(), Color::gray);
    button.setGray(false);
    // White was stored at the first greying and a later greying does not store again, so the last
    // setGray(false) brings back white and the blue is lost.
    button.setTitleColor(Color::blue);
    button.setGray(true);
    button.setGray(false);
    EXPECT_EQ(button.getTitleColor(), Color::white);
}

TEST_F(Touches, AnIrregularAreaUsesItsPanelsUpToTheFirstGap) {
    root->removeFromParent();
    build(R"(<Row><Panel name="p$item" each="1|2|4" size="40"/></Row>)");
    root->setAnomalyFunc(guard([this] { heard += "x"; }), true);
    // Panels are taken by number from p1 until one is absent. There is no p3, so p4 is left out
    // and three taps give two x.
    for (const char* name : {"p1", "p2", "p4"}) tap(name);
    EXPECT_EQ(heard, "xx");
    root->setTouchEnabled(false);
    EXPECT_FALSE(get("p2").isVisible());
}

using Widgets = WidgetFixture;

TEST_F(Widgets, APercentWrapsAroundAndCallsBackAtTheVeryEnd) {
    LoadingBar& bar = build(R"(<LoadingBar name="bar" percent="80"/>)").get<LoadingBar>("bar");
    int arrivals = 0;
    const Callback<> count = guard([&] { ++arrivals; });
    bar.enableEdgeJump(true);
    bar.setPercent(20, 1, count);
    // From 80 over the edge to 20 is 40 percent in two halves. Each half takes two steps of 0.25
    // s, 90 and 100, then 10 and 20, and one more in which the value stays put. The callback comes
    // in the very last step, the sixth.
    const float expected[] = {90, 100, 100, 10, 20, 20};
    for (const float percent : expected) {
        EXPECT_EQ(arrivals, 0);
        stage().step(0.25);
        EXPECT_FLOAT_EQ(bar.getPercent(), percent);
    }
    EXPECT_EQ(arrivals, 1);

    // No step runs between these three calls. The plain setPercent(100) ends the timed move before
    // it, and no callback comes late: after two seconds the count is still 1.
    bar.setPercent(20.05F, 1, count);
    bar.setPercent(90, 1, count);
    bar.setPercent(100);
    wait(2);
    EXPECT_EQ(arrivals, 1);
    bar.setPercent(0, 1, count);
    wait(1.2);
    EXPECT_EQ(bar.getPercent(), 0);
    EXPECT_EQ(arrivals, 2);
}

// A part of a picture is found where it is drawn: on a sliced plate the middle stretches between borders that keep
// their size, borders too wide for the box shrink together, a mirrored plate shows it on the other side, and a picture
// kept whole in a taller box lies in the middle of it.
TEST_F(Widgets, APartOfAPictureIsFoundWhereItIsDrawn) {
    skin().addFile("test.skin", R"(
        plate.png  100x40 slice=20,10 rect
        seal.png   100x40 circle)");
    build(R"(<Column>
        <Button name="wide" src="plate.png" size="300 40"/>
        <Button name="narrow" src="plate.png" size="20 40"/>
        <Button name="mirrored" src="plate.png" size="300 40" flipX="true"/>
        <Image name="kept" src="seal.png" size="100 100" fit="contain"/>
      </Column>)");
    const Rect part(10, 10, 20, 20);
    // The part spans x 10 to 30 on a plate with 20 wide borders and a middle of 60. In a 300 box
    // the middle is 260, so 30 lands at 20 + 10 * 260 / 60 = 63.3, and mirrored at 300 - 63.3. In
    // a 20 box the borders halve to 10 each and the middle vanishes, giving 5 to 10. The seal
    // stays 40 high in a box of 100, so it starts 30 in and y 10 becomes 40.
    const std::pair<const char*, Rect> cases[] = {
        {"wide", {10, 10, 20 + 10 * 260 / 60.F - 10, 20}},
        {"narrow", {5, 10, 5, 20}},
        {"mirrored", {300 - (20 + 10 * 260 / 60.F), 10, 20 + 10 * 260 / 60.F - 10, 20}},
        {"kept", {10, 40, 20, 20}}};
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        const Node& node = get(name);
        const auto* image = dynamic_cast<const Image*>(&node);
        // Image and Button are asked through their own types; the reference cast throws
        // std::bad_cast if a named widget is neither.
        const Rect found = image ? image->placeOfPicture(part) : dynamic_cast<const Button&>(node).placeOfPicture(part);
        EXPECT_NEAR(found.x, expected.x, 0.01);
        EXPECT_NEAR(found.y, expected.y, 0.01);
        EXPECT_NEAR(found.width, expected.width, 0.01);
        EXPECT_NEAR(found.height, expected.height, 0.01);
    }
}

TEST_F(Widgets, CheckBoxesAndSlidersReportThePlayersChanges) {
    build(R"(<Column><CheckBox name="c">音乐</CheckBox><Slider name="s" width="200"/></Column>)");
    std::vector<bool> states;
    get<CheckBox>("c").onEvent(guard([&](bool selected) { states.push_back(selected); }));
    tap("c");
    tap("c");
    EXPECT_EQ(states, (std::vector{true, false}));
    // The middle of a 200 wide slider is 50 percent and 50 units more add 25. The next drag ends
    // 300 before the slider's start and is held at 0.
    drag(box("s").center(), {50, 0});
    EXPECT_EQ(get<Slider>("s").getPercent(), 75);
    drag(box("s").center(), {-400, 0});
    EXPECT_EQ(get<Slider>("s").getPercent(), 0);
}

TEST_F(Widgets, AListTakesOverADragFromItsButtonsCoastsAndBouncesBack) {
    build(
        R"(<ListView name="list" size="200 300" gap="0"><Button name="b$i" size="200 100" repeat="20">行</Button></ListView>)");
    ListView& list = get<ListView>("list");
    int clicks = 0;
    int rests = 0;
    get("b3").setClickFunc(guard([&] { ++clicks; }));
    list.onScroll(guard([&](ScrollEvent event) { rests += event == ScrollEvent::AUTOSCROLL_ENDED; }));
    EXPECT_EQ(box("b1").maxY(), 300);

    // The press lands on b3, but moving 20 hands the touch to the list, so there is no click and
    // the rows follow. The finger rests 0.3 s before it lifts, so nothing coasts.
    drag(box("b3").center(), {0, 20});
    wait(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(box("b1").maxY(), 320, 1);
    // Without a rest the list keeps the finger's speed. The drag alone reaches 320 + 200 = 520;
    // the way beyond that is coasting.
    drag({100, 50}, {0, 200}, 0);
    wait(3);
    EXPECT_GT(box("b1").maxY(), 700);
    EXPECT_EQ(rests, 2);

    list.jumpToTop();
    // Pulled past its top, the list gives way by half: 100 down moves the rows 50, and once let go
    // they return to exactly 300.
    drag({100, 250}, {0, -100});
    EXPECT_NEAR(box("b1").maxY(), 250, 1);
    wait(1);
    EXPECT_EQ(box("b1").maxY(), 300);
    tap("b3");
    EXPECT_EQ(clicks, 1);
    stage().scrollWheel({100, 100}, {0, -1});
    EXPECT_EQ(box("b1").maxY(), 390);
}

TEST_F(Widgets, AListJumpsInsertsAndFitsItsItems) {
    build(R"(<ListView name="list" size="200 300" gap="10"><Panel name="t" height="90" template="true"/></ListView>)");
    ListView& list = get<ListView>("list");
    for (int i = 0; i < 10; ++i) list.pushBackClone(get("t")).setTag(i);
    list.jumpToLine(5);
    list.jumpToLine(11);
    EXPECT_NEAR(list.getItem(4)->getWorldBox().center().y, 150, 0.1);
    EXPECT_NEAR(list.getContentPosition().y, list.getItem(4)->getPositionY(), 0.1);

    EXPECT_TRUE(list.insertCustomItem(get("t").cloneWidget(), 1));
    EXPECT_EQ(list.getItem(2)->getTag(), 1);
    // Eleven items of 90 and ten gaps of 10 make 1090. Emptied, the list measures 0, with no gap
    // left over.
    list.resetContentSize();
    EXPECT_EQ(list.getContentSize(), Size(200, 1090));
    const auto copy = list.cloneWidget();
    EXPECT_EQ(static_cast<ListView&>(*copy).getItemCount(), 11);
    list.removeAllItems();
    list.resetContentSize();
    EXPECT_EQ(list.getContentSize().height, 0);

    const ExpectedFaults faults;
    EXPECT_FALSE(list.pushBackCustomItem(nullptr));
    EXPECT_TRUE(faults.mention("ListView.pushBackCustomItem item isnull"));
}

TEST_F(Widgets, PagesTurnUnderASwipeAndLeaveTheOtherDirectionToTheirLists) {
    build(
        R"(<PageView name="pages" size="300 200"><ListView name="page$i" repeat="3"><Panel height="900"/></ListView></PageView>)");
    PageView& pages = get<PageView>("pages");
    std::vector<int> turns;
    pages.onPageTurned(guard([&](int page) { turns.push_back(page); }));
    // The first swipe turns to index 1, which is page2. The second is too short to turn but still
    // reports the page it settles on, hence 1 twice. The upward one goes to the list inside and
    // reports nothing.
    for (const Vec2 swipe : {Vec2(-100, 0), Vec2(-20, 0), Vec2(0, 80)}) {
        drag({150, 100}, swipe);
        wait(0.5);
    }
    EXPECT_EQ(turns, (std::vector{1, 1}));
    EXPECT_EQ(box("page2"), Rect(0, 0, 300, 200));
    // The 900 high panel can scroll 700 in a view of 200, so 80 is about 11 percent.
    EXPECT_GT(get<ListView>("page2").getScrolledPercent().y, 10);
    pages.setContentSize({400, 200});
    EXPECT_EQ(box("page2"), Rect(0, 0, 400, 200));
}

TEST_F(Widgets, AnEditBoxEditsByCharactersWithinItsLimit) {
    build(
        R"(<Column width="300"><EditBox name="e" maxLength="4" placeholder="道号"/><Panel name="p" height="50"/></Column>)");
    EditBox& edit = get<EditBox>("e");
    std::vector<EditEvent> events;
    edit.onEditHandler(guard([&](EditEvent event) { events.push_back(event); }));
    EXPECT_TRUE(edit.setText("一二三四"));
    // Text over the limit is refused whole, not cut, and the four characters set before stay.
    EXPECT_FALSE(edit.setText("一二三四五"));
    tap("e");
    // The caret starts at the end; Left puts it before the last character, so Backspace removes
    // the third. The composition then shows in that place without counting towards the limit, and
    // of the two characters committed only the first still fits.
    stage().sendKey({.key = Key::Left});
    stage().sendKey({.key = Key::Backspace});
    stage().sendComposition("xian");
    EXPECT_EQ(edit.getShownText(), "一二xian四");
    stage().sendText("仙人");
    EXPECT_EQ(edit.getText(), "一二仙四");
    stage().sendKey({.key = Key::Enter});
    using enum EditEvent;
    // The two changes are the Backspace and the committed text. Neither setText from code nor the
    // composition raises one.
    EXPECT_EQ(events, (std::vector{Began, Changed, Changed, Ended, Return}));

    service<TextEntry>().setClipboardText("太长的兑换码");
    EXPECT_EQ(edit.getClipText(), "太长的兑换码");
    EXPECT_EQ(edit.getText(), "一二仙四");
    edit.setPassword(true);
    tap("e");
    stage().sendKey({.key = Key::Character, .code = 'a', .control = true});
    // Copying does nothing in a password box: had it worked, the paste would bring back the old
    // text instead of the clipboard's. The paste replaces the selection and is cut to four
    // characters.
    stage().sendKey({.key = Key::Character, .code = 'c', .control = true});
    stage().sendKey({.key = Key::Character, .code = 'v', .control = true});
    EXPECT_EQ(edit.getText(), "太长的兑");
    EXPECT_EQ(edit.getShownText(), "●●●●");
    tap("p");
    EXPECT_FALSE(edit.isEditing());
}

TEST_F(Widgets, AnEditBoxEditsOnThroughATapOnWhatSendsItsTextAndTakesLettersWhoseKeysCameWithoutText) {
    build(R"(<Column width="300"><EditBox name="e"/><Button name="send">发 送</Button><Panel name="p" height="50"/>
        </Column>)");
    EditBox& edit = get<EditBox>("e");
    edit.keepEditingThrough(get("send"));
    int sent = 0;
    get("send").setClickFunc(guard([&] {
        ++sent;
        edit.setText("");
    }));
    tap("e");
    stage().sendText("hello");
    tap("send");
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(edit.isEditing());
    // Keys pressed while the window took no text input, the focus coming by a tap handled after them, bring their
    // own letters; with control held they are the box's shortcuts still.
    for (const char letter : std::string_view("World")) {
        // The code names the key and the text carries the letter: 'W' is sent as code 'w' with
        // shift held and "W" as its text.
        const bool upper = letter >= 'A' && letter <= 'Z';
        stage().sendKey({.key = Key::Character,
                         .code = upper ? letter - 'A' + 'a' : letter,
                         .shift = upper,
                         .text = std::string(1, letter)});
    }
    EXPECT_EQ(edit.getText(), "World");
    stage().sendKey({.key = Key::Character, .code = 'a', .control = true});
    stage().sendKey({.key = Key::Character, .code = 'w', .text = "w"});
    EXPECT_EQ(edit.getText(), "w");
    tap("p");
    EXPECT_FALSE(edit.isEditing());
}

TEST_F(Widgets, ABitmapFontMeasuresByItsGlyphs) {
    files().addSearchPath(files().dataDir());
    files().write("good.fnt",
                  "common lineHeight=30\npage id=0 file=\"glyphs.png\"\n"
                  "char id=49 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=12\n");
    const ExpectedFaults faults;
    // Each 1 advances 12 and the character without a glyph adds nothing, so the width is 24; the
    // height is the line height.
    EXPECT_EQ(BitmapText("1?1", "good.fnt").getContentSize(), Size(24, 30));
    files().write("bad.fnt", "common lineHeight=30\nchar id=49\n");
    // A broken font still yields lettering with a width, and the fault names the file and the line
    // that failed.
    EXPECT_GT(BitmapText("1", "bad.fnt").getContentSize().width, 0);
    EXPECT_TRUE(faults.mention("bad.fnt:2"));
}

// A font that could not be read for want of descriptors is read again once they are back.
TEST_F(Widgets, ABitmapFontThatCouldNotBeReadIsReadAgain) {
    files().addSearchPath(files().dataDir());
    files().write("later.fnt",
                  "common lineHeight=30\npage id=0 file=\"glyphs.png\"\n"
                  "char id=49 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=12\n");
    // The lettering that stands in for it meanwhile draws with the installed font, opened before.
    EXPECT_GT(Text("1").getContentSize().width, 0);
    const ExpectedFaults faults;
    // Unless opening really failed with EMFILE, the reading below would prove nothing about a
    // retry, so the test stops here.
    ASSERT_EQ(whileDescriptorsRunOut([] { BitmapText("1", "later.fnt"); }), EMFILE);
    EXPECT_EQ(BitmapText("1?1", "later.fnt").getContentSize(), Size(24, 30));
}

TEST_F(Widgets, ALabelsEffectsChangeOnlyWhatTheyName) {
    build(R"(<Panel size="400 200"/>)");
    Text& label = root->add<Text>("仙路", 24, Color::gray);
    label.enableShadow(Color::blue, {2, -3});
    label.enableOutline(Color::black, 2);
    TextStyle style = label.getStyle();
    EXPECT_EQ(
        style,
        TextStyle({.size = 24, .color = Color::gray}).withShadow(Color::blue, {2, -3}).withOutline(Color::black, 2));

    // Sets text colour, outline width and outline colour together; it also clears the shadow, but
    // leaves the size.
    label.setTextOutline(Color::white, 3, Color::red);
    style = label.getStyle();
    EXPECT_EQ(style.color, Color::white);
    EXPECT_EQ(std::pair(style.outlineColor, style.outlineWidth), std::pair(Color::red, 3.F));
    EXPECT_EQ(style.shadowColor, Color::clear);
    EXPECT_EQ(style.size, 24);

    style.underline = true;
    label.setStyle(style.withShadow(Color::blue, {2, -3}));
    // Outline, underline and shadow go, yet the outline's colour and the shadow's offset remain in
    // the style.
    label.disableEffect();
    EXPECT_EQ(label.getStyle(),
              TextStyle({.size = 24, .color = Color::white, .outlineColor = Color::red, .shadowOffset = {2, -3}}));
}

TEST_F(Widgets, TheFactoryAppliesTheCommonParameters) {
    build(R"(<Panel size="400 200"/>)");
    using widgetFactory::Unit;
    Text& label =
        root->addChild(widgetFactory::label({.text = "题", .common = {.pType = Unit::Percent, .x = 50, .y = 25}}));
    // 50 percent of 400 and 25 percent of 200. Touch and the font size of 26 were not asked for
    // and are the factory's defaults.
    EXPECT_NEAR(label.getPosition().distance({200, 50}), 0, 1);
    EXPECT_TRUE(label.isTouchEnabled());
    EXPECT_EQ(label.getFontSize(), 26);
    root->addChild(widgetFactory::button(
        {.normal = "theme/star.png", .scale9 = true, .text = "好", .common = {.name = "b", .size = Size(120, 60)}}));
    // With no position given the button is centred on the panel's origin, so half of it lies at
    // negative coordinates.
    EXPECT_EQ(box("b"), Rect(-60, -30, 120, 60));
}

}  // namespace
}  // namespace cloudstep
