#include "engine/text/text_block.h"

#include <gmock/gmock.h>

#include "platform/services.h"

namespace cloudstep {
namespace {

const TextStyle kStyle{.size = 20};

std::vector<std::string> linesOf(const std::string& text, float width) {
    TextBlock block(text, kStyle);
    block.setWrapWidth(width);
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines()) lines.push_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

TEST(TextBlock, BreaksLinesAsChineseIsSet) {
    Services services;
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
    EXPECT_EQ(breakLine("天地", kStyle, 10, true).next, 0U);
}

TEST(TextBlock, MeasuresWithSpacingAndFindsTheCaret) {
    Services services;
    TextBlock block("天地玄\n黄", {.size = 20, .letterSpacing = 2, .lineSpacing = 6});
    EXPECT_EQ(block.size(), Size(64, 54));
    block.setAlignment(HAlign::Right, VAlign::Top);
    const Rect box(0, 0, 100, 100);
    EXPECT_EQ(block.caretAt(10, box), Rect(80, 46, 0, 24));
    EXPECT_EQ(block.offsetAt({60, 90}, box), 3U);
    EXPECT_EQ(block.offsetAt({500, -500}, box), block.text().size());
}

TEST(TextBlock, FallsBackForFontsAndEmojiAndSurvivesBadBytes) {
    Services services;
    EXPECT_EQ(measureText("仙", {.font = "res/font/absent.ttf", .size = 20}), 20);
    EXPECT_GT(measureText("🎒\uFE0F", kStyle), 20);
    EXPECT_GT(measureText("\xE4\xBB", kStyle), 0);
    EXPECT_TRUE(fontCovers("云步 Aa1"));
    EXPECT_FALSE(fontCovers("云🎒"));
    EXPECT_FALSE(fontCovers("\xFF"));
}

}  // namespace
}  // namespace cloudstep
