/*
 * Feeds markup strings to HTMLLabel and checks the lines, sizes, links, animations and downloads
 * that come out. The fixture registers plain square images of known side, so widths and heights
 * can be worked out by hand. show puts a label on the screen's bench, and linesOf turns its
 * elements into one short string to compare. Later tests drive the same label through a loaded
 * layout, a held web client and thousands of random strings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/layout/layouts.h"
#include "engine/render/image_cache.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/files.h"
#include "platform/random.h"
#include "runtime/logger.h"
#include "support/screen/screen.h"
#include "support/unit/held_web.h"
#include "ui/components/emotions.h"
#include "ui/components/html_label.h"
#include "ui/components/sprite_frame_animation.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// screen is declared before bench because bench refers into it and members are built in that
// order. Both exist by the time the constructor body registers its frames.
struct RichTextTest : testing::Test {
    RichTextTest() {
        loadEmotionFrames();
        for (const int side : {24, 30, 40}) {
            images().addFrame(fmt::format("box{}.png", side), wholeFrame(Texture::of(Bitmap(side, side))));
        }
    }

    HTMLLabel& show(RichTextParams params) {
        auto& label = bench.add<HTMLLabel>(std::move(params));
        label.setPosition(360, 640);
        return label;
    }

    // The texts of each line; an image is "#".
    static std::string linesOf(const HTMLLabel& label) {
        std::string lines;
        for (const auto& line : label.getElements()) {
            for (const auto& entry : line) {
                const auto* text = dynamic_cast<const Text*>(entry.element);
                lines += text ? text->getString() : "#";
            }
            // Closing each line with a bar makes an empty line visible: two bars in a row mean a
            // break with nothing between.
            lines += "|";
        }
        return lines;
    }

    Screen screen;
    ViewBase& bench = screen.bench();
};

TEST_F(RichTextTest, WrapsRunsAndImages) {
    // At font size 20 a glyph takes 20, so a width of 65 holds three (60) and sends the fourth on.
    // After two glyphs the 30 wide image would reach 70, so it starts the next line. Width 0 means
    // no wrapping, and there a br tag breaks nothing either. At width 15 both items are wider than
    // the line; each still gets its own, after an empty first one. The last case yields only its
    // plain text: neither the dynimg nor the b run adds an element.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0, "一二<br/>三", "一二三|"},
        {65, "一二三四五", "一二三|四五|"},
        {65, "一二三<font color=#ff0000>四</font>", "一二三|四|"},
        {65, "一<br/><br/>二\n三", "一||二|三|"},
        {65, "一二<img path=box30.png />三", "一二|#三|"},
        {15, "一<img path=box30.png />", "|一|#|"},
        {65, "一<dynimg path='41/frame' /><b>二</b>", "一|"},
    };
    for (const auto& [width, text, expected] : cases) {
        EXPECT_EQ(linesOf(show({.text = text, .textWidth = width, .fontSize = 20})), expected) << text;
    }
    EXPECT_EQ(linesOf(show({.text = "一二三四五", .textWidth = 65, .fontSize = 20, .systemFont = true})),
              "一二三|四五|");
    EXPECT_EQ(linesOf(show({.text = "一二", .textWidth = 5, .fontSize = 20, .systemFont = true})), "一|二|");
}

TEST_F(RichTextTest, LinesStackWithAGapUnderEach) {
    auto& label = show({.textWidth = 40, .space = 5});
    label.setString("<img path=box30.png /><img path=box30.png /><img path=box24.png />");
    // Three lines of 30, 30 and 24, each with a gap of 5 under it, the last included, make 99. The
    // width is the 40 asked for, while getContentWidth gives the widest line.
    EXPECT_EQ(label.getContentSize(), Size(40, 99));
    EXPECT_EQ(label.getContentWidth(), 30);
    // Positions count upwards to the image's middle: the second line runs from 99 - 35 = 64 down
    // to 34, middle 49; the third from 29 to 5, middle 17.
    EXPECT_EQ(label.getElements()[1][0].element->getPositionY(), 49);
    EXPECT_EQ(label.getElements()[2][0].element->getPositionY(), 17);

    label.setTextWidth(0);
    EXPECT_EQ(label.getContentSize(), Size(84, 30));
    EXPECT_TRUE(label.getString().starts_with("<font><font><img"));
}

TEST_F(RichTextTest, InALayoutItWrapsAnimatesLinksAndClones) {
    layouts().define("notice", R"(<Panel><Column name="sheet" at="center" width="560" padding="32" gap="16" bg="panel">
        <RichText name="txtBody" fontSize="28" lineSpacing="8"/><RichText name="txtFoot" align="center"/></Column></Panel>)");
    Widget& root = bench.addChild(layouts().load("notice"));
    root.setContentSize({720, 1280});
    auto& label = root.get<HTMLLabel>("txtBody");
    label.setString(
        "恭喜<font size=28 color=#c060ff outline=#211d29,2>青云道人</font>渡劫成功<dynimg path='8/frame' />，获得"
        "<img path=theme/star.png event=goods,7 />三枚！<br/>速来<font color=#f60205 drawLine=true "
        "event=3>加入道盟</font>"
        "<dynimg path='25/frame' /><dynimg path='32/frame' scale=1.5 />");
    root.get<HTMLLabel>("txtFoot").setString("<font color=#3fa38a shadow=#00000060,1,-1,0>天机阁</font> 敬告");
    EXPECT_EQ(linesOf(label), "恭喜青云道人渡劫成功#，获得#三|枚！|速来加入道盟##|");
    // 64 is the sheet's padding of 32 above and below; what is left over is the gap and the second
    // text.
    EXPECT_GT(root.get("sheet").getContentSize().height, label.getContentSize().height + 64);
    screen.shot("build/pictures/rich_text.png");

    std::vector<std::string> events;
    label.addInnerActionHandler(bench.guard([&](const MarkupValue& event) {
        events.push_back(event.words().back());
        // This replaces the text whose link is being tapped, so the label has to survive losing
        // its elements during its own event.
        if (event.number() == 3) label.setString("已加入<dynimg path='1/frame' />");
    }));
    // The goods link has to be tapped first, since the tap on the other one replaces the text and
    // both links with it.
    screen.tap("bench/link_goods,7");
    screen.tap("bench/@加入道盟");
    EXPECT_EQ(events, (std::vector<std::string>{"7", "3"}));

    removeUnusedImages();
    auto& copy = static_cast<HTMLLabel&>(label.cloneInto(*label.getParent()));
    ASSERT_EQ(linesOf(copy), "已加入#|");
    auto& emotion = static_cast<SpriteFrameAnimation&>(*copy.getElements()[0][1].element->getChildren()[0]);
    screen.wait(0.3);
    EXPECT_EQ(emotion.getShownFrame(), images().frame(emotionFrameName(1, 2)));
}

TEST_F(RichTextTest, MarkupOpensNoStrayFileAndFetchesOnlyWhereAllowed) {
    auto& web = Services::current().provide<HttpClient, HeldWeb>();
    const std::string png = encodePng(Bitmap(8, 8));
    // The picture really exists and the data folder is searched, so an empty line below means that
    // the label turned the path down, not that the file was absent. The res folder is made so that
    // the path through it leads there too.
    files().write("private.png", png);
    files().createFolder("res");
    files().addSearchPath(files().dataDir());
    for (const std::string& path : {files().dataDir() + "private.png", std::string("private.png"),
                                    std::string("res/../private.png"), std::string("res/config/global.json")}) {
        EXPECT_EQ(linesOf(show({.text = fmt::format("<img path='{}'/>", path)})), "|") << path;
    }

    const std::string markup = "<img url=file:///a.png /><img url=https://example.invalid/a.png path=box40.png />";
    show({.text = markup});
    EXPECT_TRUE(web.urls.empty());
    auto& notice = show({.text = markup, .webImages = true});
    ASSERT_EQ(web.urls, std::vector<std::string>{"https://example.invalid/a.png"});
    web.answer({.status = 200, .body = png});
    // Decoded on another thread, it is shown some frames later.
    const auto framesUntil = [&](const std::function<bool()>& shown) {
        // Real time has to pass for the other thread, so each frame also sleeps a millisecond. The
        // cap of 5000 ends the wait if the picture does not come, and the check that follows then
        // fails.
        for (int frame = 0; frame < 5000 && !shown(); ++frame) {
            screen.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    const auto pictureOf = [](const HTMLLabel& label) {
        return static_cast<const Image*>(label.getElements()[0][0].element)->getTextureSize();
    };
    framesUntil([&] { return pictureOf(notice) == Size(8, 8); });
    EXPECT_EQ(pictureOf(notice), Size(8, 8));
    // The label keeps the 40 by 40 of the picture named by path although the texture is now 8 by
    // 8. Without a path, as below, the download sets the size.
    EXPECT_EQ(notice.getContentSize(), Size(40, 40));

    auto& again = show({.text = "<img url=https://example.invalid/a.png />", .webImages = true});
    framesUntil([&] { return again.getContentSize() == Size(8, 8); });
    EXPECT_EQ(again.getContentSize(), Size(8, 8));
    EXPECT_EQ(web.urls.size(), 1U);
}

TEST_F(RichTextTest, AnyMarkupRendersAsSomething) {
    const std::vector<std::string> pieces = {"<",
                                             ">",
                                             "</",
                                             "/>",
                                             "<font ",
                                             "</font>",
                                             "<img ",
                                             "<dynimg ",
                                             "<br/>",
                                             " ",
                                             "=",
                                             "'",
                                             "\"",
                                             ",",
                                             "\n",
                                             "仙",
                                             "a",
                                             "\xE4\xBB",
                                             "\xFF",
                                             std::string(1, '\0'),
                                             " size=",
                                             " scale=",
                                             " outline=#00ff00,",
                                             " shadow=#000000,",
                                             " offset=",
                                             " color=#",
                                             " delay=",
                                             " rotate=",
                                             " opacity=",
                                             " event=",
                                             " path=box24.png ",
                                             " path=1/frame ",
                                             " path=res/",
                                             "1e300",
                                             "-5",
                                             "0",
                                             "30",
                                             "nan",
                                             " drawLine=true "};
    logger().setConsole({});
    // The five cover no limit, a wide and a very narrow width, and wrapping to the parent with and
    // without a width. Each is reused for 600 texts, so whatever the last text left behind is
    // tested too.
    HTMLLabel* labels[] = {&show({}), &show({.textWidth = 90}), &show({.textWidth = 3, .systemFont = true}),
                           &show({.textWidth = 50, .wrapsToParent = true}), &show({.wrapsToParent = true})};
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    Random random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int count = random.between(1, 24); count > 0; --count) text += random.pick(pieces);
        labels[round % 5]->setString(text);
        const Size size = labels[round % 5]->getContentSize();
        ASSERT_TRUE(std::isfinite(size.width) && std::isfinite(size.height)) << text;
        if (round % 10 == 0) screen.step();
        if (round % 200 == 0) screen.picture(0.25);
    }
}

}  // namespace
}  // namespace cloudstep
