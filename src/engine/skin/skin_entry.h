// One line of a skin file, parsed: how to draw a path. The format is described in docs/resources.md.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace cloudstep {

struct TextStyle;

struct SkinLayer {
    enum class Kind { Image, Svg, Emoji, Caption, Word };

    Kind kind = Kind::Word;
    // The path, emoji or caption, or a word such as `rect` or `rig`.
    std::string subject;
    // Words after the subject that are not `name=value`: flags, or a rig's name.
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;

    bool has(std::string_view name) const;
    // These throw a Fault that names the option when its value is malformed.
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    float number(std::string_view name, float fallback) const;
    Color color(std::string_view name, Color fallback) const;
    std::vector<float> numbers(std::string_view name) const;
    // The lettering of a caption.
    TextStyle textStyle() const;
};

struct SkinEntry {
    // File and line, for error messages.
    std::string origin;
    std::optional<Size> size;
    std::optional<SliceInsets> slice;
    // Bottom first; never empty.
    std::vector<SkinLayer> layers;
};

// Parses what follows the path on a line. Throws a Fault, also for an emoji without a drawn plate below it.
SkinEntry parseSkinEntry(std::string_view text);
// Why a line must be refused because an emoji in it stands bare, judged before its captures are filled in, so that
// every choice of a pick such as {n|😀|😁} is judged.
std::optional<std::string> bareEmojiIn(std::string_view text);
// "#RRGGBB", "#RRGGBBAA", a colour of the theme ("jade", "q4", "gold/50"), or "~anything" for one chosen by that text.
std::optional<Color> skinColor(std::string_view text);

}  // namespace cloudstep
