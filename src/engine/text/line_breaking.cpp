// Measuring and breaking lines by the rules of Chinese typesetting.
#include <cmath>

#include "engine/text/fonts.h"
#include "engine/text/text_block.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、；：？！）】》〉」』〕”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view kNeverEndsLine = U"（【《〈「『〔“‘￥([{";

bool among(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

// Ideographs, their punctuation and emoji: a line may end beside any of them, but not within a word or number.
bool standsAlone(char32_t character) {
    return character >= 0x2010;
}

// The bans come first: a comma stays with the ideograph before it, though the ideograph alone
// would allow a break.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (isInvisible(after) || among(kNeverStartsLine, after) || among(kNeverEndsLine, before)) return false;
    return before == ' ' || standsAlone(before) || standsAlone(after);
}

}  // namespace

float TextStyle::lineHeight() const {
    // Multiplying before dividing keeps whole results exact: 25 gives 30, while 25 * 1.2F lies
    // just above 30 and would round up to 31.
    return std::ceil(size * 6 / 5);
}

float TextStyle::ascent() const {
    return std::round(lineHeight() / 2 + size * 0.36F);
}

float measureText(std::string_view text, const TextStyle& style) {
    float widest = 0;
    while (!text.empty()) {
        const TextLine line = breakLine(text, style, 0);
        widest = std::max(widest, line.width);
        text.remove_prefix(line.next);
    }
    return widest;
}

// Reads on until a character passes the width, then goes back to the last break. With characters
// 10 wide and a width of 45, "ab cd" overflows at d and returns end 2, next 3 and width 20.
TextLine breakLine(std::string_view text, const TextStyle& style, float width, bool continues) {
    constexpr float tolerance = 0.01F;
    Font& font = service<Fonts>().font(style.font);
    // All that is read so far, the same without its trailing spaces, and the line up to the last chance of a break.
    TextLine all;
    TextLine trimmed;
    std::optional<TextLine> lastBreak;
    // A break before the first character lets a word that does not fit move whole to the next
    // line.
    if (continues) lastBreak = TextLine{};
    char32_t previous = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t character = utf8::next(text, at);
        if (character == '\n') return {0, all.end, at, all.width};
        if (start > 0 && character != ' ' && mayBreakBetween(previous, character)) {
            lastBreak = TextLine{0, trimmed.end, start, trimmed.width};
        }
        // Spacing is counted before a character, so the last one on a line adds none after it.
        const float spacing = start > 0 && !isInvisible(character) ? style.letterSpacing : 0;
        const float reach = all.width + spacing + font.advance(character) * style.size;
        if (width > 0 && reach > width + tolerance && character != ' ' && !isInvisible(character)) {
            if (lastBreak) return *lastBreak;
            // A word wider than the line is cut here. A first character is taken even when too
            // wide, so that callers move on.
            if (start > 0) return all;
        }
        all = {0, at, at, reach};
        if (character != ' ') trimmed = all;
        previous = character;
    }
    // Trailing spaces may hang past the width: next skips them, while end and width leave them
    // out.
    if (width > 0 && all.width > width + tolerance) return {0, trimmed.end, all.next, trimmed.width};
    return all;
}

bool fontCovers(std::string_view text, std::string_view font) {
    const Font& face = service<Fonts>().font(font);
    for (size_t at = 0; at < text.size();) {
        const char32_t character = utf8::next(text, at);
        // The replacement character counts as missing even if the font can draw it.
        if (character == U'\uFFFD' || (character != '\n' && !face.covers(character))) return false;
    }
    return true;
}

}  // namespace cloudstep
