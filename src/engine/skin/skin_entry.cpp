/*
 * Turns one line of a skin file into a SkinEntry: an optional size and slice, then layers from the
 * bottom up, joined by `+`. The line is cut into words, and one pass over them gives each option
 * or flag to the layer opened last. Option values stay text and are read as numbers or colours
 * only when the layer is asked for them, so a bad one throws then and not during parsing. Finished
 * entries and raw lines with open captures are judged for bare emoji by the same function.
 */
#include "engine/skin/skin_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/skin/skin_colors.h"
#include "engine/text/text_block.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr float kSkinEntryLargestNumber = 4096;

// "1", "1,2" or "1x2"; empty when malformed.
std::vector<float> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end; ++at) {
        float value = 0;
        const auto result = std::from_chars(at, end, value);
        at = result.ptr;
        // The comparison is negated so that NaN, which from_chars can read, is refused along with
        // infinity and anything beyond the limit.
        if (result.ec != std::errc{} || !(std::abs(value) <= kSkinEntryLargestNumber)) return {};
        if (at < end && *at != ',' && *at != 'x') return {};
        numbers.push_back(value);
    }
    return numbers;
}

// Words are parted by spaces; a quoted one keeps its opening quote as a mark.
std::vector<std::string> splitWordsSkinEntry(std::string_view text) {
    std::vector<std::string> words;
    for (size_t at = 0; (at = text.find_first_not_of(" \t", at)) != std::string_view::npos;) {
        if (text[at] != '"') {
            words.emplace_back(text.substr(at, text.find_first_of(" \t", at) - at));
            at += words.back().size();
            continue;
        }
        std::string& caption = words.emplace_back("\"");
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            const bool escaped = text[at] == '\\' && at + 1 < text.size();
            if (escaped) ++at;
            caption += escaped && text[at] == 'n' ? '\n' : text[at];
        }
        // `at` equals the size only when the text ran out before a quote; otherwise the increment
        // steps over the closing quote.
        if (at++ == text.size()) fail("a caption has no closing quote");
    }
    return words;
}

// The order matters: the quote mark is tested first, so a caption that ends in `.png` is no
// picture, and the endings come before the byte test, so a path with accented letters is still a
// file. Any other word with a byte above 127 counts as an emoji.
SkinLayer::Kind kindOfSkinEntry(const std::string& word) {
    using Kind = SkinLayer::Kind;
    if (word.starts_with('"')) return Kind::Caption;
    if (word.ends_with(".svg")) return Kind::Svg;
    if (word.ends_with(".png") || word.ends_with(".jpg")) return Kind::Image;
    const bool ascii = std::all_of(word.begin(), word.end(), [](unsigned char byte) { return byte < 128; });
    return ascii ? Kind::Word : Kind::Emoji;
}

// Opens a layer with its subject and drops the quote mark of a caption. A `+` or an option at this
// place, as in `rect + + pill` or `size=3 rect`, means that the subject was left out.
SkinLayer layerOf(const std::string& word) {
    if (word == "+" || word.find('=') != std::string::npos) fail("a layer is missing before '{}'", word);
    const SkinLayer::Kind kind = kindOfSkinEntry(word);
    return {kind, kind == SkinLayer::Kind::Caption ? word.substr(1) : word};
}

// A picture, or a shape drawn as a plate with a rim.
bool isPlate(SkinLayer::Kind kind, std::string_view subject) {
    using Kind = SkinLayer::Kind;
    constexpr std::string_view kPlates[] = {"rect", "pill", "circle", "diamond"};
    return kind == Kind::Svg || kind == Kind::Image ||
           (kind == Kind::Word && std::find(std::begin(kPlates), std::end(kPlates), subject) != std::end(kPlates));
}

// Signs of money, schools, calendars, faiths, their houses, the buildings of other lands and prizes of another world,
// which a medallion of this one never bears.
constexpr std::string_view kForeignSigns[] = {"💰",    "💲",    "💵",    "💳", "🤑", "🎓",    "📅",    "📆",    "🗓",
                                              "✡",    "🔯",    "✝",    "☪", "☦",    "🕉", "⛩",    "🛕", "⛪",
                                              "🕌", "🕍", "🕋", "🏯", "🗼",    "🏆",    "🏅", "🎖", "💊"};

// The skin's pictures are drawn: an emoji is only a sign on a drawn medallion or ring beneath it, so that a system
// font never stands as a picture beside them. A pick is one word here, and each of its choices is judged.
std::optional<std::string> bareEmojiAmong(const std::vector<std::pair<SkinLayer::Kind, std::string>>& layers) {
    // Stays set once a plate is met, as layers run bottom first: `rect + 😀` passes, `😀 + rect`
    // does not.
    bool plate = false;
    for (const auto& [kind, subject] : layers) {
        if (kind != SkinLayer::Kind::Emoji) {
            plate = plate || isPlate(kind, subject);
            continue;
        }
        if (!plate) {
            return fmt::format("the emoji {} stands bare: draw the picture, or set the sign on a drawn plate below it",
                               subject);
        }
        for (const std::string_view sign : kForeignSigns) {
            if (subject.find(sign) != std::string::npos) return fmt::format("{} is no sign of this world", sign);
        }
    }
    return std::nullopt;
}

SliceInsets parseSlice(std::string_view text) {
    const auto n = parseNumbers(text);
    // An empty list passes this test too, but matches none of the counts below and so reaches the
    // failure. Two lengths repeat in turn: `4,8` gives 4, 8, 4, 8.
    if (std::all_of(n.begin(), n.end(), [](float inset) { return inset >= 0; })) {
        if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
        if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
        if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    }
    fail("slice={} needs one, two or four lengths", text);
}

}  // namespace

bool SkinLayer::has(std::string_view name) const {
    return options.contains(name) || std::find(words.begin(), words.end(), name) != words.end();
}

std::string SkinLayer::text(std::string_view name, std::string_view fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? std::string(fallback) : found->second;
}

float SkinLayer::number(std::string_view name, float fallback) const {
    const auto values = numbers(name);
    if (values.size() > 1) fail("{}={} is not one number", name, text(name));
    // Empty can only mean that the option is absent, as numbers() throws on a malformed value.
    return values.empty() ? fallback : values[0];
}

Color SkinLayer::color(std::string_view name, Color fallback) const {
    if (!options.contains(name)) return fallback;
    const auto parsed = skinColor(text(name));
    if (!parsed) fail("{}={} is not a colour", name, text(name));
    return *parsed;
}

std::vector<float> SkinLayer::numbers(std::string_view name) const {
    if (!options.contains(name)) return {};
    auto values = parseNumbers(text(name));
    if (values.empty()) fail("{}={} is not a number in range", name, text(name));
    return values;
}

TextStyle SkinLayer::textStyle() const {
    TextStyle style{.size = number("size", 32), .bold = true};
    if (style.size < 1 || style.size > 400) fail("size={} is out of range", style.size);
    const Color base = color("color", Color::hex(0xF2C862));
    // Dark lettering is meant for a light ground, where it is best left plain.
    const bool dark = std::max({base.r, base.g, base.b}) < 120;
    const bool plain = dark || has("flat") || has("to");
    // The shades are dereferenced unchecked, so their names must be ones that shadeOf knows. By
    // default the letters run from pale to the base colour, with `color` given from pale to light,
    // and with `to` from the base to that colour.
    style.color = plain ? base : *shadeOf(base, "pale");
    style.bottomColor = color("to", plain || !has("color") ? base : *shadeOf(base, "light"));
    style.outlineColor =
        color("outline", dark ? Color::clear : mix(*shadeOf(base, "deep"), Color::hex(0x24140A), 0.6F));
    // A clear outline leaves the width at its default. Otherwise size 32 gives about 2.1, sizes
    // below 22.5 stay at 1.5 and those above 60 at 4.
    if (style.outlineColor.a > 0) style.outlineWidth = std::clamp(style.size / 15, 1.5F, 4.F);
    return style;
}

SkinEntry parseSkinEntry(std::string_view text) {
    SkinEntry entry;
    bool expectsLayer = true;
    for (const std::string& word : splitWordsSkinEntry(text)) {
        const size_t equals = word.starts_with('"') ? std::string::npos : word.find('=');
        // Two numbers are a size only before the first layer; after it, `64x32` is read like any
        // other word.
        const auto size = entry.layers.empty() ? parseNumbers(word) : std::vector<float>{};
        // Tested ahead of the options because it belongs to the entry: it neither opens a layer
        // nor ends the wait for one.
        if (word.starts_with("slice=")) {
            entry.slice = parseSlice(word.substr(equals + 1));
        } else if (size.size() == 2) {
            entry.size = Size(size[0], size[1]);
            if (entry.size->empty()) fail("the size {} is empty", word);
        } else if (expectsLayer) {
            entry.layers.push_back(layerOf(word));
            expectsLayer = false;
        } else if (word == "+") {
            expectsLayer = true;
        } else if (equals != std::string::npos) {
            // Reached only once a layer is open, as expectsLayer starts out true, so back() has
            // one to return. A name given twice keeps its last value.
            entry.layers.back().options[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            entry.layers.back().words.push_back(word);
        }
    }
    if (expectsLayer) fail("a layer is missing");
    std::vector<std::pair<SkinLayer::Kind, std::string>> kinds;
    for (const SkinLayer& layer : entry.layers) kinds.emplace_back(layer.kind, layer.subject);
    // The message goes in as an argument, since it may quote a subject with braces, which a format
    // string would interpret.
    if (const auto bare = bareEmojiAmong(kinds)) fail("{}", *bare);
    return entry;
}

std::optional<std::string> bareEmojiIn(std::string_view text) {
    std::vector<std::pair<SkinLayer::Kind, std::string>> layers;
    bool expectsLayer = true;
    try {
        for (const std::string& word : splitWordsSkinEntry(text)) {
            const bool size = layers.empty() && parseNumbers(word).size() == 2;
            if (word.starts_with("slice=") || size) continue;
            // Only subjects are kept. In `rect + {n|😀|😁}` the pick has bytes above 127, so it
            // counts as one emoji, with the rect as its plate.
            if (expectsLayer) layers.emplace_back(kindOfSkinEntry(word), word);
            expectsLayer = word == "+";
        }
    } catch (const Fault&) {
        // Reading the entry reports what is malformed.
        return std::nullopt;
    }
    return bareEmojiAmong(layers);
}

}  // namespace cloudstep
