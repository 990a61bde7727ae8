/*
 * Turns the attribute strings of one layout node into typed values and remembers which of them
 * were asked for. The getters reach the node through findAttribute, which sets a flag in _read,
 * and checkAllRead later reports the attributes whose flag is still unset, so it has to run after
 * all the reading. The node and the palette are held by reference: both must outlive the element,
 * and the node's attribute list must not change meanwhile, because the flags go by position.
 */
#include "engine/layout/layout_element.h"

#include <charconv>
#include <cmath>

#include "engine/layout/layout_node.h"
#include "engine/skin/skin_entry.h"
#include "engine/text/text_block.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr float kLayoutElementLargestNumber = 1e6F;

std::string withLineBreaks(std::string text) {
    // Replaces the two characters backslash and n by one newline. The search resumes at that
    // newline, which cannot match again, so the loop ends.
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

LayoutElement::LayoutElement(const LayoutNode& node, const Palette& palette, bool onDark)
    : _node(node), _palette(palette), _onDark(onDark), _read(node.attributes.size()) {}

const std::string& LayoutElement::kind() const {
    return _node.kind;
}

const std::string* LayoutElement::findAttribute(std::string_view name) const {
    const LayoutAttribute* attribute = _node.find(name);
    if (!attribute) return nullptr;
    // The distance from the start of the attribute vector is the attribute's index, which is also
    // its place in _read. has() comes through here too, so merely testing for an attribute marks
    // it as read.
    _read[attribute - _node.attributes.data()] = true;
    return &attribute->value;
}

std::string LayoutElement::content() const {
    _contentRead = true;
    // Read even when the text between the tags wins, so that a `text` attribute beside it is not
    // reported as unknown.
    const std::string attribute = text("text");
    return withLineBreaks(_node.content.empty() ? attribute : _node.content);
}

bool LayoutElement::has(std::string_view name) const {
    return findAttribute(name) != nullptr;
}

std::string LayoutElement::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = findAttribute(name);
    return value ? *value : std::string(fallback);
}

std::string LayoutElement::image(std::string_view name) const {
    return themeImage(text(name));
}

float LayoutElement::parseNumber(std::string_view name, std::string_view word) const {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    const bool whole = error == std::errc() && end == word.data() + word.size();
    // The whole word must be consumed, so "12px" is rejected. The negated comparison also catches
    // "nan", which from_chars accepts and which compares false with everything.
    if (!whole || !(std::abs(number) <= kLayoutElementLargestNumber)) reject(name, "a number");
    return number;
}

float LayoutElement::number(std::string_view name, float fallback) const {
    const std::string* value = findAttribute(name);
    return value ? parseNumber(name, *value) : fallback;
}

bool LayoutElement::flag(std::string_view name, bool fallback) const {
    return choice(name, fallback, {{"true", true}, {"false", false}, {"1", true}, {"0", false}});
}

std::vector<std::string> LayoutElement::words(std::string_view name) const {
    return splitWords(text(name));
}

std::vector<float> LayoutElement::numbers(std::string_view name) const {
    std::vector<float> numbers;
    for (const std::string& word : words(name)) numbers.push_back(parseNumber(name, word));
    return numbers;
}

Vec2 LayoutElement::pair(std::string_view name, Vec2 fallback) const {
    if (!has(name)) return fallback;
    const std::vector<float> given = numbers(name);
    // An attribute that is present but holds no number is an error, not a case for the fallback;
    // front() and back() below need at least one entry.
    if (given.empty() || given.size() > 2) reject(name, "one or two numbers");
    return {given.front(), given.back()};
}

std::optional<Color> LayoutElement::color(std::string_view name) const {
    const std::string* value = findAttribute(name);
    // Callers cannot tell "none" from a missing attribute. Palette names are tried before
    // skinColor, so a palette entry wins over a colour spelled the same way.
    if (!value || *value == "none") return std::nullopt;
    const auto named = _palette.colors.find(*value);
    if (named != _palette.colors.end()) return _onDark ? named->second.onDark : named->second.onLight;
    const std::optional<Color> color = skinColor(*value);
    if (!color) reject(name, "a colour");
    return color;
}

TextStyle LayoutElement::textStyle() const {
    TextStyle style;
    style.font = text("font");
    style.size = number("fontSize", style.size);
    if (style.size < 1 || style.size > 512) reject("fontSize", "from 1 to 512");
    style.color = color("color").value_or(style.color);
    style.bottomColor = color("colorTo");
    style.bold = flag("bold", false);
    style.underline = flag("underline", false);
    // Read outside the condition, so that `outlineWidth` without a visible outline still counts as
    // known and is still checked.
    const float outlineWidth = number("outlineWidth", 2);
    if (const std::optional<Color> outline = color("outline"); outline && outline->a > 0) {
        style.outlineColor = *outline;
        style.outlineWidth = outlineWidth;
    }
    style.shadowColor = color("shadow").value_or(Color::clear);
    style.letterSpacing = number("letterSpacing", 0);
    style.lineSpacing = number("lineSpacing", 0);
    return style;
}

void LayoutElement::reject(std::string_view name, std::string_view expected) const {
    const LayoutAttribute* attribute = _node.find(name);
    // A missing attribute has no position of its own, so the message points to the element
    // instead. fail must not return here, since the next line uses the attribute.
    if (!attribute) fail("{}: <{}> needs {}: {}", _node.origin, kind(), name, expected);
    fail("{}: {}=\"{}\" should be {}", attribute->origin, name, attribute->value, expected);
}

void LayoutElement::checkAllRead() const {
    for (size_t i = 0; i < _read.size(); ++i) {
        const LayoutAttribute& attribute = _node.attributes[i];
        // Attributes from a style are exempt, because one style can serve several kinds that do
        // not all read the same ones.
        if (_read[i] || attribute.fromStyle) continue;
        fail("{}: <{}> has no attribute {}", attribute.origin, kind(), attribute.name);
    }
    if (!_contentRead && !_node.content.empty()) fail("{}: <{}> cannot hold text", _node.origin, kind());
}

}  // namespace cloudstep
