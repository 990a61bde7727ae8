/*
 * Turns the colour words of skin lines into colours, derives lighter and darker shades from them,
 * and writes them as hex for SVG text. A word is first stripped of its opacity suffix, then read
 * as hex digits, as a pick from a palette by hash, or as a fixed name. Unknown words and shades
 * come back as nullopt, so callers decide whether that is an error. The hash also serves the
 * skin's choices between alternatives, so changing it changes both colours and picks.
 */
#include "engine/skin/skin_colors.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/skin/skin_entry.h"

namespace cloudstep {
namespace {

constexpr std::pair<std::string_view, int> kNamed[] = {
    {"parchment", 0xF3EAD3}, {"gold", 0xC9A24B},   {"night", 0x1B2733}, {"jade", 0x3FA38A},  {"cinnabar", 0xC4452F},
    {"ink", 0x4A3620},       {"white", 0xFFFFFF},  {"black", 0x000000}, {"grey", 0x8A8F94},  {"gray", 0x8A8F94},
    {"silver", 0xAEB9C4},    {"bronze", 0xA9743F}, {"wood", 0x6E4A2B},  {"brown", 0x6E4A2B}, {"red", 0xC93B35},
    {"orange", 0xE0852F},    {"yellow", 0xE8C547}, {"green", 0x56A346}, {"teal", 0x2F8C99},  {"cyan", 0x4FB8CC},
    {"blue", 0x3B7CC4},      {"purple", 0x8E55BD}, {"pink", 0xDB7F9E},  {"q1", 0x9AA0A3},    {"q2", 0x52A843},
    {"q3", 0x3590D6},        {"q4", 0xA653D1},     {"q5", 0xE88A2A},    {"q6", 0xD83A34}};

// Mineral pigments that sit well beside each other.
constexpr int kPleasant[] = {0x3FA38A, 0x3B7CC4, 0x8E55BD, 0xC4452F, 0xD9922E, 0x2F8C99,
                             0x5C9A4A, 0xC9628A, 0x5566B3, 0xA9743F, 0x4FA3C7, 0x9C3F55};

}  // namespace

std::optional<Color> skinColor(std::string_view text) {
    // "gold/50" is gold with alpha 50 * 255 / 100 = 127. The number must run to the end of the
    // text, so "gold/50%" is no colour, while "gold/150" is held to 100.
    if (const size_t slash = text.rfind('/'); slash != std::string_view::npos) {
        int percent = 0;
        const auto [end, error] = std::from_chars(text.data() + slash + 1, text.data() + text.size(), percent);
        const auto color = skinColor(text.substr(0, slash));
        if (!color || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return color->withAlpha(std::clamp(percent, 0, 100) * 255 / 100);
    }
    if (text.starts_with('#')) return Color::parse(text);
    // The suffix is already gone here, so "~x" and "~x/50" share a hue. Adding to or reordering
    // the palette changes which colour a text gets.
    if (text.starts_with('~')) return Color::hex(kPleasant[stableHash(text) % std::size(kPleasant)]);
    if (text == "clear" || text == "none") return Color::clear;
    for (const auto& [name, rgb] : kNamed) {
        if (name == text) return Color::hex(rgb);
    }
    return std::nullopt;
}

std::optional<Color> shadeOf(Color color, std::string_view shade) {
    // Warm lights and cool shadows keep a shaded colour from looking chalky or muddy.
    const Color light(255, 251, 236, color.a);
    // Both ends of the mix carry the colour's own alpha, so shading leaves its opacity alone.
    const Color shadow(14, 12, 24, color.a);
    if (shade == "light") return mix(color, light, 0.3F);
    if (shade == "pale") return mix(color, light, 0.68F);
    if (shade == "dark") return mix(color, shadow, 0.32F);
    if (shade == "deep") return mix(color, shadow, 0.66F);
    return std::nullopt;
}

std::string hexOf(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::uint32_t stableHash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    // The cast makes bytes above 127 hash alike whether char is signed or not.
    for (const char byte : text) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619U;
    // Callers take the result modulo small counts, so the high bits are folded into the low ones.
    hash = (hash ^ hash >> 15) * 2246822519U;
    return hash ^ hash >> 13;
}

}  // namespace cloudstep
