/*
 * Feeds short skin texts, drawings and image files to the skin and checks what a path finds, what
 * gets painted and which faults are reported. A test adds lines with addFile or writes files into
 * the data folder, then asks skin() for the entry or images() for the frame made from it. Several
 * tests change the lines or files between two questions, because entries and pictures found
 * earlier must not hide the change. Others build a second Services inside the test to act as
 * another application.
 */
#include "engine/skin/skin.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <tuple>

#include "engine/render/image_cache.h"
#include "engine/skin/picture.h"
#include "platform/bitmap.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class SkinTest : public testing::Test {
protected:
    // Makes the data folder a search path, so files a test writes there are found like resources.
    void SetUp() override { files().addSearchPath(files().dataDir()); }
    // Painted at scale 1, so a pixel's coordinates equal units of the entry's size. Rows count
    // down from the top.
    static Bitmap painted(std::string_view path) { return images().frame(path)->texture->paint(1); }

    Services services;
};

// The catch-all stands first and still loses, so it isn't the order of lines that decides. A
// capture stops at a slash, which leaves "a/b/1.png" to the catch-all. In {n|a|b|{n}} the number
// picks the alternative and the last one serves for the rest: 1 gives "a", 6 gives "6". The
// trailing + carries the entry on to the next line.
TEST_F(SkinTest, TheMostSpecificLineWinsAndUsesItsCaptures) {
    skin().addFile("test.skin", R"(
        dir t/
        *             "any"
        {kind}/{n}.png  "{kind}:{n|a|b|{n}}"
        rank/{n}.png  "no {n}" +
                      none
        rank/7.png    "seven")");
    const std::pair<const char*, const char*> cases[] = {{"t/rank/7.png", "seven"},
                                                         {"t/rank/12.png", "no 12"},
                                                         {"t/gem/1.png", "gem:a"},
                                                         {"t/gem/6.png", "gem:6"},
                                                         {"t/a/b/1.png", "any"}};
    for (const auto& [path, caption] : cases) EXPECT_EQ(skin().find(path)->layers[0].subject, caption);
    EXPECT_EQ(skin().find("t/rank/1.png")->layers.size(), 2U);
    // The dir line puts t/ before the patterns after it, the catch-all included, so nothing
    // matches under u/.
    EXPECT_FALSE(skin().find("u/1.png"));
}

TEST_F(SkinTest, EntriesInheritSizeAndSliceAndHandOptionsDown) {
    // The raw string needs its own delimiter, as var(--color)" contains the characters that would
    // end a plain one. The left half takes the colour variable; the blue right half appears only
    // with cap=yes.
    files().write("res/skin/t.svg", R"x(<svg viewBox="0 0 40 20" data-vars="color=#FF0000 cap=no">
        <defs><rect id="half" width="20" height="20"/></defs>
        <use href="#half" fill="var(--color)"/><use href="#half" x="20" fill="#0000FF" data-if="cap=yes"/></svg>)x");
    skin().addFile("test.skin", R"(
        a.png  slice=4,2 t.svg
        b.png  80x20 a.png color=#0000FF
        c.png  a.png cap=yes + circle flat color=white box=6 at=-10,5)");
    // An entry made of one other image takes over its slice, and the two numbers serve for
    // opposite sides. With a second layer, as in c.png, no slice is inherited.
    EXPECT_EQ(images().frame("b.png")->size, Size(80, 20));
    EXPECT_EQ(images().frame("b.png")->slice, (SliceInsets{4, 2, 4, 2}));
    EXPECT_FALSE(images().frame("c.png")->slice.any());
    // Cap is still "no" here, so the right half stays transparent.
    EXPECT_EQ(painted("a.png").at(30, 10), Pixel{});
    EXPECT_EQ(painted("b.png").at(10, 10), kBlue);
    const Bitmap stack = painted("c.png");
    EXPECT_EQ(stack.at(10, 15), kRed);
    // The centre of the 40 by 20 picture is (20, 10). Moving by -10 and up by 5 puts the white
    // circle at column 10, row 5, and the red half still shows at row 15.
    EXPECT_EQ(stack.at(10, 5), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(stack.at(30, 10), kBlue);
}

TEST_F(SkinTest, CaptionsAndEmojiPaintTheSameOnAnyThreadAndAfterTheirFontsHaveGone) {
    std::vector<std::shared_ptr<const Texture>> textures;
    {
        // The fonts go with this scope.
        Services application;
        skin().addFile("test.skin", R"(
            seal.png    96x96 circle color=jade + 🏮
            titled.png  200x56 rect + "仙路")");
        for (const char* path : {"seal.png", "titled.png"}) {
            textures.push_back(images().frame(path)->texture);
            // Has to hold before the threads below may call paint.
            EXPECT_TRUE(textures.back()->paintsOnAnyThread()) << path;
        }
    }
    // Two threads share each texture. The vector gets its full size before they start, so every
    // thread writes to an element of its own and none is moved.
    std::vector<Bitmap> elsewhere(2 * textures.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < elsewhere.size(); ++i) {
        // The index is captured by value because the loop goes on changing it. What is captured by
        // reference lives until the joins.
        threads.emplace_back([&, i] { elsewhere[i] = textures[i % textures.size()]->paint(1.5); });
    }
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < elsewhere.size(); ++i) {
        const Bitmap here = textures[i % textures.size()]->paint(1.5);
        EXPECT_FALSE(here.empty());
        EXPECT_EQ(elsewhere[i].pixels, here.pixels) << i;
    }
}

// Where the skin says a caption lies, its letters are painted: a caption alone, one moved on its plate, and one shrunk
// to the room of a small plate. A file, or an entry without a caption, has none.
TEST_F(SkinTest, ACaptionsPlaceHoldsTheLettersPaintedThere) {
    // Five letters at size 30 would take about 150 units, so on a plate 60 wide they have to
    // shrink. The moved caption sits off centre, where a place that ignored the shift would miss
    // it.
    skin().addFile("test.skin", R"(
        bare.png      "仙路"
        moved.png     200x80 none + "仙" size=40 at=50,10
        squeezed.png  60x40 none + "长长的名字" size=30
        plain.png     rect)");
    files().write("real.png", encodePng(Bitmap(3, 2)));
    for (const char* path : {"bare.png", "moved.png", "squeezed.png"}) {
        SCOPED_TRACE(path);
        const std::optional<Rect> place = captionPlace(path);
        ASSERT_TRUE(place);
        const Bitmap art = painted(path);
        // The bounds start inside out, so the first solid pixel sets all four. If there is none,
        // right stays at -1 and the assertion below stops the test.
        int left = art.width, right = -1, top = art.height, bottom = -1;
        for (int y = 0; y < art.height; ++y) {
            for (int x = 0; x < art.width; ++x) {
                // Faint edge pixels don't count as ink.
                if (art.at(x, y).a < 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        ASSERT_GE(right, 0);
        // Pixel rows run downwards; the place is measured up from the bottom.
        const Rect ink(left, art.height - 1 - bottom, right - left + 1, bottom - top + 1);
        // The union equals the place only if the ink lies within it, with one unit allowed for
        // rounding.
        EXPECT_EQ(place->expanded(1).united(ink), place->expanded(1)) << ink.x << ", " << ink.y;
        // The limits on spare room keep a place as large as the whole plate from passing.
        EXPECT_LT(place->width - ink.width, 16);
        EXPECT_LT(place->height - ink.height, 24);
    }
    EXPECT_FALSE(captionPlace("plain.png"));
    EXPECT_FALSE(captionPlace("real.png"));
}

TEST_F(SkinTest, WhatIsMalformedIsReportedWithItsPlaceAndDrawnAsATile) {
    files().write("res/skin/bad.svg", "<svg viewBox='0 0 9 9'>\n<g>\n</svg>");
    files().write("res/skin/loop.svg", "<svg viewBox='0 0 9 9'><g id='a'><use href='#a'/></g></svg>");
    // Dashes of 1 with gaps of 1 along a line of 1e9 would make half a billion pieces.
    files().write("res/skin/dashes.svg",
                  "<svg viewBox='0 0 9 9'><line x2='1e9' stroke='#000' stroke-dasharray='1 1'/></svg>");
    std::string vast = encodePng(Bitmap(8, 8));
    // A PNG keeps its width and height as two four-byte numbers from offset 16. Both become
    // 0x1F40, the 8000 of the complaint, though the data holds 8 by 8 pixels. The length is given
    // because the text contains zero bytes.
    vast.replace(16, 8, std::string("\0\0\x1F\x40\0\0\x1F\x40", 8));
    files().write("vast.png", vast);
    // This file exists, so the path with dots that leads to it is refused for where it points and
    // not for being absent.
    files().write("res/skin/outside.svg", "<svg viewBox='0 0 9 9'><rect width='9' height='9'/></svg>");
    files().write("junk.png", "not a picture");
    // Forty bytes still hold the complete header, so the size can be read and it is the decoding
    // that fails.
    files().write("cut.png", encodePng(Bitmap(8, 8)).substr(0, 40));
    const std::pair<const char*, const char*> cases[] = {{"rect color=mauve", "color=mauve is not a colour"},
                                                         {"\"open", "no closing quote"},
                                                         {"rect 🎒", "a '+' goes between layers"},
                                                         {"blob", "'blob' is no kind of layer"},
                                                         {"0x9 rect", "is empty"},
                                                         {"\"{id}\"", "captures no {id}"},
                                                         {"x.png", "in a circle"},
                                                         {"bad.svg", "res/skin/bad.svg:3"},
                                                         {"loop.svg", "refers to itself"},
                                                         {"dashes.svg", "res/skin/dashes.svg: its dashes would"},
                                                         {"junk.png", "junk.png: neither"},
                                                         {"../res/skin/outside.svg", "lies outside the resources"},
                                                         {"/etc/hosts.png", "lies outside the resources"},
                                                         {"../../secret.png", "lies outside the resources"},
                                                         {"vast.png", "vast.png: an image of 8000x8000 has too many"},
                                                         {"cut.png", "cannot decode"},
                                                         {"absent.png", "no image or skin entry for absent.png"}};
    for (const auto& [body, complaint] : cases) {
        // New services for each case, so no line or picture of the case before can answer for this
        // one.
        Services fresh;
        fresh.provide<Skin>().addFile("test.skin", fmt::format("# comment\nx.png {}", body));
        ExpectedFaults faults;
        // Even a broken entry gives something to draw: the tile is never empty.
        EXPECT_FALSE(painted("x.png").empty());
        EXPECT_TRUE(faults.mention("test.skin:2")) << body;
        EXPECT_TRUE(faults.mention(complaint)) << body;
    }
}

// An emoji needs a layer below it that draws a plate; none and glow don't count. A line is judged
// by all its alternatives and not only by the one chosen: face/1.png picks the rect and is still
// refused, since face/2.png would show a bare emoji.
TEST_F(SkinTest, AnEmojiIsOnlyASignOnADrawnPlate) {
    files().write("res/skin/ring.svg", "<svg viewBox='0 0 9 9'><circle cx='4.5' cy='4.5' r='4'/></svg>");
    skin().addFile("test.skin", R"(
        plate.png       96x96 rect
        seal.png        96x96 circle color=jade + 🏮
        ringed.png      ring.svg + 🔥 box=40x40
        stacked.png     96x96 none + plate.png box=60x60 + 🔥
        pick/{n}.png    96x96 circle + {n|🔥|"火"}
        bare.png        96x96 🏯
        lit.png         96x96 glow color=gold + 🔥
        beside.png      96x96 none + 🔥 box=30x30 at=-20,0 + "火"
        face/{n}.png    {n|rect|😀}
        word/{n}.png    {n|😀|"笑"} + rect
        money.png       96x96 circle + 💰
        sign/{n}.png    96x96 circle + {n|🔥|🎓}
        shrine.png      96x96 circle + ⛩️)");
    for (const char* path : {"seal.png", "ringed.png", "stacked.png", "pick/1.png", "pick/2.png"}) {
        EXPECT_FALSE(painted(path).empty()) << path;
    }
    const std::tuple<const char*, int, const char*> refused[] = {
        {"bare.png", 7, "stands bare"},    {"lit.png", 8, "stands bare"},      {"beside.png", 9, "stands bare"},
        {"face/1.png", 10, "stands bare"}, {"face/2.png", 10, "stands bare"},  {"word/2.png", 11, "stands bare"},
        {"money.png", 12, "💰 is no sign"}, {"sign/1.png", 13, "🎓 is no sign"}, {"shrine.png", 14, "⛩ is no sign"}};
    for (const auto& [path, line, complaint] : refused) {
        ExpectedFaults faults;
        EXPECT_FALSE(painted(path).empty()) << path;
        EXPECT_TRUE(faults.mention(fmt::format("test.skin:{}", line))) << path;
        EXPECT_TRUE(faults.mention(complaint)) << path;
    }
}

TEST_F(SkinTest, AnEntryMadeOnAnotherFollowsAFileThatHasComeToStandInForIt) {
    skin().addFile("test.skin", R"(
        base.png   8x8 rect color=#FF0000 flat border=none radius=0
        first.png  base.png
        second.png base.png
        third.png  base.png)");
    EXPECT_EQ(painted("first.png").at(4, 4), kRed);
    EXPECT_EQ(painted("second.png").at(4, 4), kRed);
    files().write("base.png", encodePng(Bitmap(8, 8, kBlue)));
    // A file goes before an entry of the same name. What the first two left behind must not be
    // used again for the third, which is asked for only now.
    EXPECT_EQ(painted("third.png").at(4, 4), kBlue);
}

// An application booted again reads its skin as the last one did, whether it takes the lines read before or reads the
// files again: it sees a package's file changed since, an update's file before the package's, and never what another
// application added to its own.
TEST_F(SkinTest, ASkinReadAgainSeesTheFilesAsTheyAreNow) {
    // Copied before the Files it comes from is replaced in the next statement.
    const std::string package = files().dataDir();
    Files& machine = services.provide<Files>(package, package + "data");
    machine.write(package + "res/skin/a.skin", "t/one.png \"one\"\nt/two.png \"two\"");
    // Each call boots an application on top of the current services, makes it the current one,
    // asks once and takes it down again. An empty text means that nothing was found.
    const auto captionIn = [](const std::function<void()>& before, std::string_view path) {
        Services application(&Services::current());
        const Services::Use inside(application);
        if (before) before();
        const std::optional<SkinEntry> entry = skin().find(path);
        return entry ? entry->layers.at(0).subject : "";
    };
    const auto added = [] { skin().addFile("b.skin", "t/one.png \"added\"\nt/three.png \"three\""); };
    EXPECT_EQ(captionIn({}, "t/one.png"), "one");
    EXPECT_EQ(captionIn(added, "t/three.png"), "three");
    // Both files name this path equally exactly, and the line from the package's file prevails
    // over the added one.
    EXPECT_EQ(captionIn(added, "t/one.png"), "one");
    EXPECT_EQ(captionIn({}, "t/three.png"), "");
    EXPECT_EQ(captionIn({}, "t/two.png"), "two");

    machine.write(package + "res/skin/a.skin", "t/one.png \"une\"");
    EXPECT_EQ(captionIn({}, "t/one.png"), "une");
    // The rewritten file no longer has this line, so a caption from the earlier reading would be
    // wrong.
    EXPECT_EQ(captionIn({}, "t/two.png"), "");
    machine.addSearchPath(machine.updateDir());
    // The package's file still says "une", but the update's file of the same name hides it.
    machine.write(machine.updateDir() + "res/skin/a.skin", "t/one.png \"eins\"");
    EXPECT_EQ(captionIn({}, "t/one.png"), "eins");
    // This text is as long as the package's, so the length alone can't tell the two files apart.
    machine.write(machine.updateDir() + "res/skin/a.skin", "t/one.png \"enu\"");
    EXPECT_EQ(captionIn({}, "t/one.png"), "enu");
}

// What was found before is found again only from the same lines: a file added changes what a path finds.
TEST_F(SkinTest, AnEntryFoundAgainFollowsTheLinesAsTheyAreNow) {
    skin().addFile("a.skin", "t/{n}.png \"{n}\"");
    EXPECT_EQ(skin().find("t/1.png")->layers.at(0).subject, "1");
    EXPECT_EQ(skin().find("t/1.png")->origin, "a.skin:1");
    skin().addFile("b.skin", "t/1.png \"one\"");
    // The literal path outranks the pattern that answered a moment ago, while t/2.png below still
    // goes to the pattern.
    EXPECT_EQ(skin().find("t/1.png")->layers.at(0).subject, "one");
    EXPECT_EQ(skin().find("t/2.png")->layers.at(0).subject, "2");
    skin().addFile("c.skin", "t/3.png \"unclosed");
    // The bad line is accepted when added and throws when looked up. The second round shows that
    // the failure isn't remembered as an empty result.
    for (int round = 0; round < 2; ++round) EXPECT_THROW(skin().find("t/3.png"), Fault);
}

TEST_F(SkinTest, AFileWinsAndOnlyUnusedImagesAreDropped) {
    // The pattern fits real.png as well, so the pixel read below can only come from the file.
    skin().addFile("test.skin", "{any}.png rect");
    files().write("real.png", encodePng(Bitmap(3, 2, {100, 0, 0, 128})));
    EXPECT_EQ(painted("real.png").at(2, 1), (Pixel{100, 0, 0, 128}));

    const FrameRef held = images().frame("held.png");
    images().addFrame("piece", wholeFrame(images().frame("sheet.png")->texture));
    // Three textures are loaded. The one of real.png is unused and goes first; "held" is kept by
    // the reference here and the sheet by the frame "piece". Dropping that frame frees the sheet
    // for the last call.
    EXPECT_EQ(images().removeUnusedTextures(), 1);
    EXPECT_EQ(images().removeUnusedFrames(), 1);
    EXPECT_EQ(images().removeUnusedTextures(), 1);
    EXPECT_EQ(images().frame("held.png"), held);
}

TEST_F(SkinTest, EveryBackgroundLoadReportsLaterAndInOrder) {
    skin().addFile("test.skin", "drawn.png rect");
    files().write("real.png", encodePng(Bitmap(3, 2)));
    files().write("res/skin/dashes.svg",
                  "<svg viewBox='0 0 9 9'><line x2='1e9' stroke='#000' stroke-dasharray='1 1'/></svg>");
    std::string vast = encodePng(Bitmap(8, 8));
    vast.replace(16, 8, std::string("\0\0\x1F\x40\0\0\x1F\x40", 8));
    files().write("vast.png", vast);
    files().write("junk.png", "not a picture");
    ExpectedFaults faults;
    Owner owner;
    std::vector<bool> outcomes;
    // The order mixes quick answers with slow ones: the second real.png may be ready at once, and
    // still has to report last.
    for (const char* path : {"real.png", "absent.png", "junk.png", "drawn.png", "real.png"}) {
        images().loadAsync(path, owner.guard([&](bool found) { outcomes.push_back(found); }));
    }
    // No callback may run inside loadAsync, not even for a path that is absent.
    EXPECT_TRUE(outcomes.empty());
    // Results are handed over in update, on this thread. The bound of 5000 rounds makes a lost
    // answer fail the comparison below instead of hanging the test.
    for (int frame = 0; frame < 5000 && outcomes.size() < 5; ++frame) {
        images().update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, false, true, true}));
    EXPECT_TRUE(faults.mention("junk.png"));
    EXPECT_TRUE(images().isLoaded("real.png"));
}

}  // namespace
}  // namespace cloudstep
