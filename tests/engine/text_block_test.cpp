/*
 * Checks line breaking, measuring, carets, fallback fonts, rendering on several threads and the
 * memory held for emoji, all with the real fonts. Each test makes a Services first, since the text
 * functions find the fonts through it. The expected numbers rest on a Chinese character being as
 * wide as the font size, 20 here. Offsets into text are in bytes, three for each of these
 * characters. The font tests compare whole bitmaps, so any state left over between renderings
 * shows up as a difference.
 */
#include "engine/text/text_block.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "engine/text/fonts.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {
namespace {

const TextStyle kStyle{.size = 20};

// Cuts the lines out of the text by their byte offsets, so whatever belongs to no line, such as
// spaces at a break or a newline, is missing from the result.
std::vector<std::string> linesOf(const std::string& text, float width) {
    TextBlock block(text, kStyle);
    block.setWrapWidth(width);
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines()) lines.push_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

TEST(TextBlock, BreaksLinesAsChineseIsSet) {
    Services services;
    // A width of 80 holds four characters. A comma may not begin a line, so 黄 goes down with it;
    // an opening bracket may not end one; digits stay together. A width of 0 breaks at newlines
    // alone, and a newline at the end opens an empty last line. Where the rules cannot be kept, as
    // with a row of exclamation marks, the line breaks anyway, and a width of 1 still takes one
    // character per line.
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 80, {""}},
        {"天地玄黄宇宙", 80, {"天地玄黄", "宇宙"}},
        {"天地玄黄，宇宙", 80, {"天地玄", "黄，宇宙"}},
        {"天地玄（黄）", 80, {"天地玄", "（黄）"}},
        {"战力达12345点", 80, {"战力达", "12345点"}},
        {"cloud  step", 80, {"cloud", "step"}},
        {"天\n\n地\n", 0, {"天", "", "地", ""}},
        {"！！！", 40, {"！！", "！"}},
        {"天地", 1, {"天", "地"}},
    };
    for (const auto& each : cases) EXPECT_EQ(linesOf(each.text, each.width), each.lines) << each.text;
    // Called this way breakLine() may answer that nothing fits: 10 is less than one character of
    // 20, so next stays at 0, where the block above takes a character regardless.
    EXPECT_EQ(breakLine("天地", kStyle, 10, true).next, 0U);
}

TEST(TextBlock, MeasuresWithSpacingAndFindsTheCaret) {
    Services services;
    TextBlock block("天地玄\n黄", {.size = 20, .letterSpacing = 2, .lineSpacing = 6});
    // Letter spacing stands between characters and not after the last: 3 × 20 + 2 × 2 = 64. Two
    // lines of 24 with 6 between them make 54.
    EXPECT_EQ(block.size(), Size(64, 54));
    block.setAlignment(HAlign::Right, VAlign::Top);
    const Rect box(0, 0, 100, 100);
    // Byte 10 is the start of the second line, after nine bytes and the newline. Set to the right,
    // its one character begins at 80. The top line fills 76 to 100, and 6 lower the next fills 46
    // to 70.
    EXPECT_EQ(block.caretAt(10, box), Rect(80, 46, 0, 24));
    // The first line begins at 100 - 64 = 36 and its second character at 58, so 60 is nearest to
    // byte offset 3. A point far below the text gives its end.
    EXPECT_EQ(block.offsetAt({60, 90}, box), 3U);
    EXPECT_EQ(block.offsetAt({500, -500}, box), block.text().size());
}

TEST(TextBlock, FallsBackForFontsAndEmojiAndSurvivesBadBytes) {
    Services services;
    EXPECT_EQ(measureText("仙", {.font = "res/font/absent.ttf", .size = 20}), 20);
    EXPECT_GT(measureText("🎒\uFE0F", kStyle), 20);
    // Two bytes of a three-byte character: even broken text must take up some width.
    EXPECT_GT(measureText("\xE4\xBB", kStyle), 0);
    EXPECT_TRUE(fontCovers("云步 Aa1"));
    // Emoji can be measured and drawn through another font, yet fontCovers() does not count them.
    EXPECT_FALSE(fontCovers("云🎒"));
    EXPECT_FALSE(fontCovers("\xFF"));
}

TEST(Fonts, RenderTheSameOnSeveralThreadsAtOnce) {
    Services services;
    Font& font = service<Fonts>().font();
    // Outlines reuse the plain rendering of the character before, which a thread between them must not spoil.
    const std::string text = "云步仙路天地玄黄宇宙洪荒🎒Aa1";
    const auto renderAll = [&] {
        std::vector<Bitmap> images;
        for (size_t at = 0; at < text.size();) {
            const char32_t character = utf8::next(text, at);
            // Plain first and outlined second for the same character, the order in which the
            // outline can reuse the plain rendering.
            for (const GlyphLook& look : {GlyphLook{.size = 30}, GlyphLook{.size = 30, .outline = 2}}) {
                images.push_back(font.render(character, look).pixels);
            }
            font.advance(character);
        }
        return images;
    };
    // Rendered on one thread first, as the reference for the four that follow.
    const std::vector<Bitmap> alone = renderAll();
    std::vector<std::vector<Bitmap>> together(4);
    std::vector<std::thread> threads;
    // The vector has its full size before any thread starts, so no element moves and each thread
    // writes to its own. They are read after the joins.
    for (auto& images : together) threads.emplace_back([&] { images = renderAll(); });
    for (std::thread& thread : threads) thread.join();
    for (const auto& images : together) {
        ASSERT_EQ(images.size(), alone.size());
        for (size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(images[i].pixels, alone[i].pixels) << i;
    }
    EXPECT_TRUE(font.render(U'🎒', {.size = 30}).colored);
}

// Others' lines of a busy world show, in time, every emoji there is: the pictures decoded for them are those drawn
// lately, where each stayed decoded for as long as the client ran, some 70 KB apiece.
// Of the mappings of files whose path holds `name`.
double residentMegabytesOfFile(std::string_view name) {
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool counted = false;
    double megabytes = 0;
    while (std::getline(maps, line)) {
        // The first line of a mapping starts with an address range, so its hyphen comes before its
        // first space, and a mapped file has its path at the end. Detail lines such as "Rss:" do
        // not match.
        if (line.find(" /") != std::string::npos && line.find('-') < line.find(' ')) {
            counted = line.find(name) != std::string::npos;
        } else if (counted && line.starts_with("Rss:")) {
            // The figure is in kB; stod skips the blanks before it and stops at the unit.
            megabytes += std::stod(line.substr(4)) / 1000;
        }
    }
    return megabytes;
}

TEST(Fonts, KeepDecodedOnlyTheEmojiDrawnLately) {
    Services services;
    Fonts& fonts = service<Fonts>();
    Font& font = fonts.font();
    int drawn = 0;
    for (char32_t character = 0x2000; character < 0x20000; ++character) {
        // Characters without a painter, and those that come out uncoloured, are not counted as
        // emoji.
        if (!fonts.emojiPainter(character) || !font.render(character, {.size = 24}).colored) continue;
        ++drawn;
    }
    fmt::print("{} emoji drawn, {:.1f} MB of their pictures kept\n", drawn, fonts.emojiBytesKept() / 1e6);
    // Without enough emoji drawn the limit below would prove nothing.
    ASSERT_GT(drawn, 1000);
    // At some 70 KB apiece this is room for about twenty pictures, against more than a thousand
    // drawn.
    EXPECT_LE(fonts.emojiBytesKept(), 1'500'000u);
    // Nor are the pictures' bytes in the font's file kept in memory once read.
    EXPECT_LT(residentMegabytesOfFile("NotoColorEmoji"), 0.5);
    // What is drawn again is decoded again, the same.
    const Bitmap first = font.render(U'🎒', {.size = 30}).pixels;
    // Eighty other emoji, several times what may be kept, push the backpack's picture out, so the
    // last line compares a fresh decoding with the first.
    for (char32_t character = 0x1F600; character < 0x1F650; ++character) font.render(character, {.size = 24});
    EXPECT_EQ(font.render(U'🎒', {.size = 30}).pixels.pixels, first.pixels);
}

}  // namespace
}  // namespace cloudstep
