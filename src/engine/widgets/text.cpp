/*
 * Keeps a text and its style as they were asked for, and derives from them the block that is
 * drawn. Changes to the text, font or style lead to a layout, where measure() rebuilds the block
 * in full and then shrinks or shortens it if the overflow mode says so. The original text and
 * style stay untouched by that, so a label given more room later regains its full size and
 * wording.
 */
#include "engine/widgets/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/text/fonts.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {
namespace {

// The share of the font size that shrinking may not go below: 26 allows 15.6, and in steps of 1
// that ends at 16.
constexpr float kSmallestShare = 0.6F;

// A line is taller than its letters, so a box may be a little lower than the lines and still hold them.
bool fits(const TextBlock& block, Size room) {
    const Size size = block.size();
    // At size 20 the lines may be 6 points higher than the room, and 1 point wider.
    return size.width <= room.width + 1 && size.height <= room.height + block.style().size * 0.25F + 1;
}

}  // namespace

Text::Text(std::string text, float fontSize) : Text(std::move(text), fontSize, Color::white) {}

Text::Text(std::string text, float fontSize, Color color) : _text(std::move(text)) {
    _style.size = fontSize;
    _style.color = color;
    doLayout();
}

std::unique_ptr<Node> Text::cloneSelf() const {
    return std::unique_ptr<Node>(new Text(*this));
}

void Text::setString(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    doLayout();
}

void Text::setNumber(double number, std::int64_t whole) {
    // 3.0 prints as 3 and 2.5 as 2.5. Fourteen digits hide binary rounding, so 0.1 + 0.2 prints as
    // 0.3. A large integer is rounded the same way on both sides of the comparison and still
    // prints all its digits.
    setString(number == static_cast<double>(whole) ? std::to_string(whole) : fmt::format("{:.14g}", number));
}

void Text::setStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    doLayout();
}

void Text::setTextColor(Color color) {
    TextStyle style = _style;
    style.color = color;
    style.bottomColor.reset();
    setStyle(style);
}

void Text::setFontSize(float size) {
    _style.size = size;
    doLayout();
}

void Text::setFontName(std::string font) {
    _style.font = std::move(font);
    doLayout();
}

void Text::enableOutline(Color color, float width) {
    setStyle(_style.withOutline(color, width));
}

void Text::enableShadow(Color color, Vec2 offset) {
    setStyle(_style.withShadow(color, offset));
}

void Text::disableEffect() {
    // The outline's colour and the shadow's offset are kept; a width of 0 and a clear colour
    // switch the effects off.
    TextStyle plain = _style.withOutline(_style.outlineColor, 0).withShadow(Color::clear, _style.shadowOffset);
    plain.underline = false;
    setStyle(plain);
}

void Text::setTextOutline(Color color, float outlineSize, Color outlineColor) {
    const LayoutBatch batch(*this);
    // Has to come first, as it would wipe the new outline.
    disableEffect();
    setTextColor(color);
    enableOutline(outlineColor, outlineSize);
}

void Text::setLineSpacing(float spacing) {
    _style.lineSpacing = spacing;
    doLayout();
}

void Text::setAdditionalKerning(float spacing) {
    _style.letterSpacing = spacing;
    doLayout();
}

void Text::setTextHorizontalAlignment(HAlign align) {
    // Alignment does not enter into measure(), so no layout is asked for.
    _block.setAlignment(align, _block.vAlign());
}

void Text::setTextVerticalAlignment(VAlign align) {
    _block.setAlignment(_block.hAlign(), align);
}

void Text::setTextAreaSize(Size size) {
    BoxRules rules = getBoxRules();
    rules.width = size.width > 0 ? Length::points(size.width) : Length();
    rules.height = size.height > 0 ? Length::points(size.height) : Length();
    setBoxRules(rules);
}

void Text::setOverflow(Overflow overflow) {
    _overflow = overflow;
    doLayout();
}

Rect Text::getTextBounds() const {
    return _block.boundsIn(getInnerBox());
}

bool Text::isCutOff() const {
    // Judges the block after overflow: a text shortened until it fits does not count as cut off.
    return !_text.empty() && !fits(_block, getInnerBox().size());
}

std::string Text::addLineBreakChar(std::string_view text) {
    std::string upright;
    for (const std::string& character : utf8::characters(text)) upright += character + '\n';
    return upright;
}

Size Text::measure(const Constraint& constraint) {
    // At least 1, because a wrap width of 0 stands for no wrapping.
    const float width = std::max(1.0F, constraint.width.value_or(constraint.maxWidth));
    // At size 26, a given height of 52 or more lets even Shrink and Ellipsis wrap.
    const bool wraps = _overflow == Overflow::Wrap || constraint.height.value_or(0) >= 2 * _style.size;
    // The last layout may have left a shortened text or a smaller style in the block, so both are
    // set afresh.
    _block.setText(_text);
    _block.setStyle(_style);
    _block.setWrapWidth(wraps && width < kUnbounded ? width : 0);

    // Shrinking keeps the height, so that the lines around it stay where they are.
    const float height = _block.size().height;
    const Size room{width, constraint.height.value_or(height)};
    if (_overflow == Overflow::Shrink) shrinkInto(room);
    if (_overflow == Overflow::Ellipsis) shortenInto(room);
    const float needed = std::ceil(_block.size().width);
    // A single line reports no more than the width it was offered, even if its letters need more.
    return {wraps ? needed : std::min(needed, width), height};
}

void Text::shrinkInto(Size room) {
    TextStyle style = _style;
    // One point at a time, until the text fits or the next step would pass the smallest share.
    while (!fits(_block, room) && style.size - 1 >= _style.size * kSmallestShare) {
        style.size -= 1;
        _block.setStyle(style);
    }
}

void Text::shortenInto(Size room) {
    if (fits(_block, room)) return;
    // Halves the range between a count that fits and one that does not. Of 10 characters with room
    // for 6, it tries 5, 7 and 6. This relies on longer beginnings needing no less room.
    const auto keep = [this](size_t characters) { _block.setText(utf8::substr(_text, 0, characters) + "…"); };
    size_t fitting = 0;
    size_t tooMany = utf8::length(_text);
    while (tooMany - fitting > 1) {
        const size_t middle = (fitting + tooMany) / 2;
        keep(middle);
        (fits(_block, room) ? fitting : tooMany) = middle;
    }
    // The last try may have been too long, so the best count is set again. If none fitted, the
    // ellipsis stands alone.
    keep(fitting);
}

void Text::draw(Canvas& canvas, const DrawContext& context) {
    if (!_text.empty()) _block.draw(canvas, context.world, getInnerBox(), context.color);
}

std::vector<Text::Undrawable> Text::findUndrawable(std::string_view text) const {
    Font& font = service<Fonts>().font(_style.font);
    std::vector<Undrawable> found;
    const std::u32string characters = utf8::decode(text);
    for (size_t position = 0; position < characters.size(); ++position) {
        const char32_t character = characters[position];
        // Line breaks and tabs are no glyphs to begin with.
        if (character < U' ') continue;
        // Every occurrence is listed, repeats included.
        if (!font.draws(character)) found.push_back({position, character});
    }
    return found;
}

}  // namespace cloudstep
