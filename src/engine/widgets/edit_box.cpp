/*
 * Edits a text held in code points around a caret and shows it through a text block that may
 * differ from it: dots for a password, or unfinished input at the caret. Focus drives the rest:
 * gaining it starts the platform's text entry and the blinking, losing it stops both. Keys, typed
 * text and pastes meet in `edit`, which filters, limits and reports the change, while `setText`
 * goes round it silently. Both end in `moveCaret` and `refresh`, which rebuild the shown text and
 * its scrolling.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/stage.h"
#include "engine/widgets/touch_hooks.h"
#include "platform/input.h"
#include "platform/services.h"
#include "platform/text_entry.h"
#include "platform/utf8.h"

namespace cloudstep {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
constexpr Color kSelectionColor{63, 163, 138, 90};

// Changes a copy of the whole style and sets it back, so the properties that `change` leaves alone
// keep their values.
template <class Change>
void restyle(TextBlock& block, Change change) {
    TextStyle style = block.style();
    change(style);
    block.setStyle(style);
}

}  // namespace

EditBox::EditBox(Size size, std::string_view background) : Panel(size) {
    setAnchorPoint(anchor::center);
    setBackGroundImage(background);
    setPlaceholderFontColor(Color::gray);
    setTouchEnabled(true);
}

// The copy starts without focus, handler or kept nodes. `_watchesTouches` stays false too, so the
// copy adds an observer of its own when it is first focused.
EditBox::EditBox(const EditBox& other)
    : Panel(other),
      _text(other._text),
      _block(other._block),
      _placeholder(other._placeholder),
      _maxLength(other._maxLength),
      _mode(other._mode),
      _password(other._password),
      _readOnly(other._readOnly) {}

std::unique_ptr<Node> EditBox::cloneSelf() const {
    return std::unique_ptr<Node>(new EditBox(*this));
}

bool EditBox::setText(std::string_view text, bool checkLen) {
    const size_t length = utf8::length(text);
    if (checkLen && _maxLength > 0 && length > static_cast<size_t>(_maxLength)) return false;
    _text = utf8::sanitize(text);
    // The length was counted before sanitizing; `moveCaret` clamps it to the text that was stored.
    moveCaret(length);
    return true;
}

std::string EditBox::getClipText() {
    std::string text = service<TextEntry>().clipboardText();
    setText(text);
    return text;
}

// Look

void EditBox::setInputMode(InputMode mode) {
    _mode = mode;
    // Setting the same alignment again makes the vertical alignment and the wrapping follow the
    // new mode.
    setTextHorizontalAlignment(_block.hAlign());
}

void EditBox::setPassword(bool password) {
    _password = password;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color color) {
    restyle(_placeholder, [&](TextStyle& style) { style.color = color; });
}

void EditBox::setFontColor(Color color) {
    restyle(_block, [&](TextStyle& style) { style.color = color; });
}

void EditBox::setFontSize(float size) {
    for (TextBlock* block : {&_block, &_placeholder}) restyle(*block, [&](TextStyle& style) { style.size = size; });
    refresh();
}

void EditBox::setTextHorizontalAlignment(HAlign align) {
    for (TextBlock* block : {&_block, &_placeholder}) {
        block->setAlignment(align, multiLine() ? VAlign::Top : VAlign::Center);
    }
    refresh();
}

const std::string& EditBox::getShownText() const {
    return _block.text().empty() ? _placeholder.text() : _block.text();
}

Rect EditBox::textBox() const {
    const Rect inner = getInnerBox();
    return {inner.origin() + _scroll, inner.size()};
}

Rect EditBox::caretBox() const {
    // The caret counts code points but `caretAt` takes bytes of the shown text. Behind two
    // password dots of three bytes each, caret 2 becomes offset 6. Unfinished input lies before
    // the caret.
    const size_t before = _caret + utf8::length(_unfinished);
    Rect caret = _block.caretAt(utf8::substr(_block.text(), 0, before).size(), textBox());
    caret.width = kCaretWidth;
    return caret;
}

// Must run after a change to the text, caret, mode or size, since the shown block, the wrapping
// and the scrolling are derived from them here.
void EditBox::refresh() {
    // Unfinished input is spliced in for display alone; `_text` stays as it was until the input is
    // entered.
    std::string shown = utf8::substr(_text, 0, _caret) + _unfinished + utf8::substr(_text, _caret);
    // One dot for each code point keeps caret positions the same in the shown text and in `_text`.
    if (_password) shown = utf8::encode(std::u32string(utf8::length(shown), U'●'));
    _block.setText(std::move(shown));
    const Rect inner = getInnerBox();
    for (TextBlock* block : {&_block, &_placeholder}) block->setWrapWidth(multiLine() ? inner.width : 0);

    // Cleared before `caretBox` is asked, because that box includes the scroll and the shift below
    // is worked out from the unscrolled place.
    _scroll = {};
    _blink = 0;
    if (!_editing) return;
    const Rect caret = caretBox();
    // With an inner box from 0 to 100 and a caret ending at 130, the text moves by -30, which puts
    // the caret at the right edge.
    _scroll.x = std::min(0.0F, inner.maxX() - caret.maxX()) + std::max(0.0F, inner.minX() - caret.minX());
    if (multiLine()) _scroll.y = std::max(0.0F, inner.minY() - caret.minY());
}

void EditBox::update(float seconds) {
    _blink = std::fmod(_blink + seconds, kBlinkSeconds);
    // A hidden box would otherwise go on taking the keys.
    if (!isShown()) closeKeyboard();
}

void EditBox::draw(Canvas& canvas, const DrawContext& context) {
    Panel::draw(canvas, context);
    const Rect inner = getInnerBox();
    // A single line is clipped to the full height of the box, so tall letters may reach into the
    // vertical padding. The extra caret width keeps a caret at the edge visible.
    const Rect wholeHeight{inner.x, 0, inner.width, getContentSize().height};
    canvas.pushClip(context.world, (multiLine() ? inner : wholeHeight).expanded(kCaretWidth));
    if (_allSelected) canvas.fillRect(context.world, _block.boundsIn(textBox()), {.color = kSelectionColor});
    (_block.text().empty() ? _placeholder : _block).draw(canvas, context.world, textBox(), context.color);
    // Lit for the first half of each period. `refresh` sets the blink back to 0, so the caret
    // shows right after typing or moving.
    if (_editing && _blink < kBlinkSeconds / 2) {
        canvas.fillRect(context.world, caretBox(), {.color = _block.style().color * context.color});
    }
    canvas.pop();
}

// Focus

void EditBox::openKeyboard() {
    stage().setFocus(this);
}

void EditBox::closeKeyboard() {
    // Without this test, a late call would take the focus from another node.
    if (stage().getFocus() == this) stage().setFocus(nullptr);
}

void EditBox::touchEnded(const Touch& touch) {
    if (hitTest(touch.position)) {
        // Only a tap during editing places the caret; the tap that opens the keyboard leaves it at
        // the end, where `focusChanged` puts it.
        if (_editing) moveCaretTo(convertToNodeSpace(touch.position));
        openKeyboard();
    }
    Panel::touchEnded(touch);
}

void EditBox::focusChanged(bool focused) {
    // Set before `moveCaret`, whose `refresh` scrolls to the caret only while editing.
    _editing = focused;
    _unfinished.clear();
    moveCaret(utf8::length(_text));
    if (!focused) {
        unscheduleUpdate();
        service<TextEntry>().stopTyping();
        return _handler(EditEvent::Ended);
    }
    // The observer is added once and outlives each editing session. Between sessions it does no
    // harm, as `closeKeyboard` acts only when this box has the focus.
    if (!std::exchange(_watchesTouches, true)) {
        stage().addTouchObserver(guard([this](const Touch& touch) {
            if (touch.phase != TouchPhase::Began || hitTest(touch.position)) return;
            const auto keeps = [&](const Weak<Node>& node) {
                return node && node->isShown() && node->hitTest(touch.position);
            };
            if (std::ranges::none_of(_keptThrough, keeps)) closeKeyboard();
        }));
    }
    scheduleUpdate();
    const auto& toPixels = service<TouchHooks>().toPixels;
    const Rect box = toPixels ? toPixels(getWorldBox()) : getWorldBox();
    service<TextEntry>().startTyping(box.x, box.y, box.width, box.height);
    _handler(EditEvent::Began);
}

// Editing

bool EditBox::accepts(char32_t character) const {
    const bool digit = character >= U'0' && character <= U'9';
    switch (_mode) {
        case InputMode::Numeric: return digit;
        case InputMode::PhoneNumber:
            return digit || std::u32string_view(U"+-*#").find(character) != std::u32string::npos;
        // Control characters are dropped, and line breaks too outside multi-line mode, so pasting
        // "a", a tab and "b" gives "ab".
        default: return character >= U' ' || (multiLine() && character == U'\n');
    }
}

// `first` must not lie beyond the end of the text, or `erase` throws; `count` may, and npos means
// the rest.
void EditBox::edit(size_t first, size_t count, std::string_view replacement) {
    if (_readOnly) return refresh();
    std::u32string text = utf8::decode(_text);
    text.erase(first, count);
    std::u32string added = utf8::decode(replacement);
    std::erase_if(added, [this](char32_t character) { return !accepts(character); });
    // Cut after filtering, so refused characters use up no room. With a maximum of 10 and 8
    // characters left, 2 are added. The inner `min` stops the unsigned difference from wrapping
    // when the text is already over the limit.
    if (const size_t most = _maxLength; most > 0) added = added.substr(0, most - std::min(most, text.size()));
    text.insert(first, added);

    const bool changed = std::exchange(_text, utf8::encode(text)) != utf8::encode(text);
    moveCaret(first + added.size());
    // Reported last, so the handler finds the new text and caret in place. An edit that leaves the
    // text equal is not reported.
    if (changed) _handler(EditEvent::Changed);
}

void EditBox::replaceSelection(std::string_view replacement) {
    edit(_allSelected ? 0 : _caret, _allSelected ? std::string::npos : 0, replacement);
}

void EditBox::moveCaret(size_t position) {
    _caret = std::min(position, utf8::length(_text));
    _allSelected = false;
    refresh();
}

void EditBox::moveCaretTo(Vec2 point) {
    // The byte offset under the point is turned into code points of the shown text, which works
    // for dots as well.
    moveCaret(utf8::length(std::string_view(_block.text()).substr(0, _block.offsetAt(point, textBox()))));
}

void EditBox::textEntered(std::string_view text) {
    // Cleared first, or `refresh` would show the unfinished input beside the text that replaces
    // it.
    _unfinished.clear();
    replaceSelection(text);
}

void EditBox::textComposed(std::string_view unfinished) {
    if (!_readOnly) _unfinished = unfinished;
    refresh();
}

bool EditBox::shortcut(int code) {
    TextEntry& entry = service<TextEntry>();
    // Copy and cut take the whole text, selected or not. A password is kept off the clipboard, and
    // cutting it does nothing.
    if ((code == 'c' || code == 'x') && !_password) entry.setClipboardText(_text);
    if (code == 'x' && !_password) edit(0, std::string::npos, "");
    if (code == 'v') replaceSelection(entry.clipboardText());
    if (code == 'a') _allSelected = true;
    return true;
}

bool EditBox::keyChanged(const KeyInput& key) {
    // While the input method has unfinished text, the keys are its own.
    if (!key.pressed || !_unfinished.empty()) return true;
    const bool erases = key.key == Key::Backspace || key.key == Key::Delete;
    if (erases && _allSelected) {
        replaceSelection("");
        return true;
    }
    const Vec2 lineUp{0, _block.style().lineHeight()};
    switch (key.key) {
        case Key::Character:
            if (key.control) return shortcut(key.code);
            // Pressed before the window took text input for the box, the key brings what it types itself.
            if (!key.text.empty()) textEntered(key.text);
            return true;
        // At caret 0 both arguments become 0, so nothing is erased and the unsigned caret does not
        // wrap.
        case Key::Backspace: edit(_caret - (_caret > 0), _caret > 0, ""); break;
        case Key::Delete: edit(_caret, 1, ""); break;
        case Key::Left: moveCaret(_caret - (_caret > 0)); break;
        case Key::Right: moveCaret(_caret + 1); break;
        case Key::Up: moveCaretTo(caretBox().center() + lineUp); break;
        case Key::Down: moveCaretTo(caretBox().center() - lineUp); break;
        case Key::Home: moveCaret(0); break;
        // Clamped by `moveCaret` to the length, as is the step right from the last position.
        case Key::End: moveCaret(std::string::npos); break;
        case Key::Back: closeKeyboard(); break;
        case Key::Enter: enter(); break;
        default: return false;
    }
    return true;
}

void EditBox::enter() {
    if (multiLine()) return replaceSelection("\n");
    closeKeyboard();
    _handler(EditEvent::Return);
}

}  // namespace cloudstep
