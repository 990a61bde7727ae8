/*
 * Turns markup into nodes in stages: updateString parses the text into runs, measure has a
 * Typesetter make lines of elements from them, and placeBody hangs the result from the top of the
 * box. New text, width or font size starts at the parsing, while a new colour or a downloaded
 * picture only needs typesetAgain. _typesetWidth records the width that the elements were made
 * for, and clearing it forces new ones.
 */
#include "ui/components/html_label.h"

#include <charconv>

#include "platform/services.h"
#include "runtime/text_format.h"
#include "ui/components/html_typesetter.h"
#include "ui/components/web_images.h"

namespace cloudstep {

Color colorToRGB(std::string_view text) {
    return HTMLLabel::toRGB(text).value_or(Color::white);
}

std::string colorText(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

HTMLLabel::HTMLLabel(RichTextParams params) : _params(std::move(params)), _body(&addPart()) {
    setAnchorPoint(anchor::center);
    _params.textWidth = std::abs(_params.textWidth);
    if (_params.text) setString(*std::exchange(_params.text, {}));
}

// Copies the parsed runs but not the elements, downloaded names or tap handler, so a clone needs a
// handler of its own. onCloned then makes its elements.
HTMLLabel::HTMLLabel(const HTMLLabel& other)
    : Widget(other), _params(other._params), _text(other._text), _runs(other._runs), _body(&addPart()) {}

std::unique_ptr<Node> HTMLLabel::cloneSelf() const {
    return std::unique_ptr<Node>(new HTMLLabel(*this));
}

void HTMLLabel::onCloned(const Node& source) {
    Widget::onCloned(source);
    typesetAgain();
}

void HTMLLabel::setString(std::string text, bool notUpdate) {
    _text = std::move(text);
    // Also disowns the fetches under way: one that returns finds no entry for its url and is
    // dropped, unless the new text has asked for the same one.
    _webFrames.clear();
    // With notUpdate the old runs stay until something reaches updateString, such as setTextWidth;
    // setTextColor would only typeset the old ones again.
    if (!notUpdate) updateString();
}

void HTMLLabel::setTextWidth(float width, bool notUpdate) {
    _params.textWidth = std::abs(width);
    if (!notUpdate) updateString();
}

void HTMLLabel::setFontSize(float size) {
    if (size == std::exchange(_params.fontSize, size)) return;
    updateString();
}

void HTMLLabel::setTextColor(Color color) {
    if (color == std::exchange(_params.color, color)) return;
    typesetAgain();
}

std::string HTMLLabel::getContentString() const {
    std::string content;
    for (const Line& line : _lines) {
        for (const Element& entry : line) {
            // Images fail the cast and are left out. Wrapped lines are joined with nothing between
            // them.
            if (const auto* text = dynamic_cast<const Text*>(entry.element)) content += text->getString();
        }
    }
    return content;
}

void HTMLLabel::updateString() {
    _text = "<font>" + _text + "</font>";
    _runs = labelparser::parse(_text);
    typesetAgain();
}

void HTMLLabel::typesetAgain() {
    // Does two jobs: an empty value makes measure build new elements, and if it is still empty
    // after doLayout, measure was not reached.
    _typesetWidth.reset();
    doLayout();
    // The layout may not have asked, as for a hidden label or one of a fixed size.
    if (!_typesetWidth) measure({.width = _givenWidth, .height = {}, .maxWidth = _room});
}

Size HTMLLabel::measure(const Constraint& constraint) {
    _givenWidth = constraint.width;
    _room = constraint.maxWidth;
    const bool followsParent = _params.textWidth == 0 && _params.wrapsToParent;
    // A textWidth of its own wins. Otherwise a following label takes the width it is given, or
    // else the room, and at least 1 because 0 would mean a single unwrapped line.
    const float wrapWidth = followsParent ? std::max(1.F, constraint.width.value_or(_room)) : _params.textWidth;
    // Elements are rebuilt only for another wrap width, while their placing below is repeated at
    // every measure.
    if (_typesetWidth != wrapWidth) {
        _typesetWidth = wrapWidth;
        _body->removeAllChildren();
        _lines = Typesetter(*this, wrapWidth).makeLines();
    }
    const bool hugsText = wrapWidth == 0 || (followsParent && !constraint.width);
    _typesetSize = Typesetter(*this, wrapWidth).place(hugsText);
    placeBody();
    return _typesetSize;
}

void HTMLLabel::onContentSizeChanged() {
    Widget::onContentSizeChanged();
    placeBody();
}

void HTMLLabel::placeBody() {
    const Rect box = getInnerBox();
    // y grows upwards, so the body's origin goes one text height under the top: a box reaching up
    // to 100 with 60 of text puts it at 40. Taller text sticks out at the bottom.
    _body->setPosition(box.x, box.maxY() - _typesetSize.height);
}

std::optional<std::string> HTMLLabel::webFrame(const MarkupRun& run) {
    const std::string url(run.text("url"));
    // The empty entry marks the url as asked for, so further runs with it and later typesettings
    // do not fetch it again.
    const auto [entry, isNew] = _webFrames.try_emplace(url);
    if (!isNew) return entry->second;
    service<WebImages>().fetch(url, run.flag("alwaysdown"), guard([this, url](const std::string& name) {
                                   if (!_webFrames.contains(url)) return;
                                   _webFrames[url] = name;
                                   typesetAgain();
                               }));
    return std::nullopt;
}

std::optional<Color> HTMLLabel::toRGB(std::string_view value, bool withAlpha) {
    const auto channel = [value](size_t index) -> std::optional<int> {
        // "#ff8000" has 7 characters, just enough for channel 2, which reads positions 5 and 6;
        // channel 3 needs 9.
        if (value.size() < 3 + 2 * index) return std::nullopt;
        const char* digits = value.data() + 1 + 2 * index;
        unsigned level = 0;
        // Both characters must be hex digits; a number that stops after the first one is refused.
        if (std::from_chars(digits, digits + 2, level, 16).ptr != digits + 2) return std::nullopt;
        return static_cast<int>(level);
    };
    if (!channel(0) || !channel(1) || !channel(2)) return std::nullopt;
    return Color(*channel(0), *channel(1), *channel(2), withAlpha ? channel(3).value_or(255) : 255);
}

std::string HTMLLabel::encode(std::string_view text) {
    // The ampersand goes first, or those of the entities added next would be escaped as well.
    const std::string amp = replaceText(text, "&", "&amp;");
    return replaceText(replaceText(replaceText(amp, "<", "&lt;"), ">", "&gt;"), "\\", "\\\\");
}

std::string HTMLLabel::decode(std::string_view text) {
    const std::string plain = replaceText(replaceText(replaceText(text, "&lt;", "<"), "&gt;", ">"), "\\\\", "\\");
    // The ampersand comes last, so that "&amp;lt;" turns into "&lt;" and not on into "<".
    return replaceText(plain, "&amp;", "&");
}

}  // namespace cloudstep
