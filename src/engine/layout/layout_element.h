// An element of a layout as the maker of its widget sees it, with its styles already applied.
// A malformed value throws with the file and line; an attribute that nobody asks for is reported as unknown.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

struct LayoutNode;
struct Palette;
struct TextStyle;

class LayoutElement {
public:
    LayoutElement(const LayoutNode& node, const Palette& palette, bool onDark);

    const std::string& kind() const;
    // The text between the tags, or the attribute `text`; "\n" is a line break.
    std::string content() const;
    bool has(std::string_view name) const;
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    float number(std::string_view name, float fallback) const;
    bool flag(std::string_view name, bool fallback) const;
    // "#RRGGBB[AA]" or a named colour, in the variant that reads on what lies behind the element.
    std::optional<Color> color(std::string_view name) const;
    // A path, or a bare word for that image of the theme.
    std::string image(std::string_view name) const;
    // One number stands for both.
    Vec2 pair(std::string_view name, Vec2 fallback) const;
    std::vector<float> numbers(std::string_view name) const;
    std::vector<std::string> words(std::string_view name) const;
    // From `font`, `fontSize`, `color`, `bold`, `outline` and the like.
    TextStyle textStyle() const;

    template <class T>
    T choice(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> options) const {
        if (!has(name)) return fallback;
        const std::string given = text(name);
        std::string known;
        for (const auto& [word, value] : options) {
            if (word == given) return value;
            known.append(known.empty() ? "" : ", ").append(word);
        }
        reject(name, "one of " + known);
    }

    float parseNumber(std::string_view name, std::string_view word) const;
    [[noreturn]] void reject(std::string_view name, std::string_view expected) const;
    // Throws for the first attribute of the element's own, rather than of a style, that nobody has asked for.
    void checkAllRead() const;

private:
    const std::string* findAttribute(std::string_view name) const;

    const LayoutNode& _node;
    const Palette& _palette;
    bool _onDark;
    mutable std::vector<bool> _read;
    mutable bool _contentRead = false;
};

}  // namespace cloudstep
