/*
 * Draws a tick box with an optional caption and flips its state on a tap. The off picture gives
 * the size for both states, and measuring, arranging and drawing rely on the same row of picture,
 * gap and caption, so they must change together. A tap is tested first, then flips the state, then
 * reaches the base class and last the callback.
 */
#include "engine/widgets/check_box.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace cloudstep {
namespace {

constexpr float kTitleGap = 8;
// The box is smaller than a finger.
constexpr float kReach = 10;

}  // namespace

CheckBox::CheckBox(std::string_view off, std::string_view on) : _title(&addPart<Text>()) {
    _title->setAnchorPoint(anchor::left);
    setTouchEnabled(true);
    loadTextures(off, on);
}

// The caption is cloned and adopted so that `_title` points to the copy's own label. `_onChanged`
// is not carried over.
CheckBox::CheckBox(const CheckBox& other)
    : Widget(other),
      _off(other._off),
      _on(other._on),
      _title(static_cast<Text*>(&adoptPart(other._title->clone()))),
      _selected(other._selected) {}

std::unique_ptr<Node> CheckBox::cloneSelf() const {
    return std::unique_ptr<Node>(new CheckBox(*this));
}

void CheckBox::loadTextures(std::string_view off, std::string_view on) {
    _off.load(off);
    _on.load(on);
    doLayout();
}

bool CheckBox::hitTest(Vec2 world) const {
    const bool near = getLocalBox().expanded(kReach).contains(convertToNodeSpace(world));
    // The base class is asked about the centre, so its own bounds do not refuse a touch in the
    // margin that `near` has let in.
    return near && Widget::hitTest(convertToWorldSpace(getContentSize().center()));
}

Node::TouchShape CheckBox::touchShape() const {
    return {getLocalBox().expanded(kReach), Widget::touchShape().state};
}

Size CheckBox::measure(const Constraint&) {
    if (_title->getString().empty()) return _off.size();
    const Size title = _title->getContentSize();
    return {_off.size().width + kTitleGap + title.width, std::max(_off.size().height, title.height)};
}

Size CheckBox::arrange(const Constraint& constraint) {
    const Size size = Widget::arrange(constraint);
    _title->setPosition(_off.size().width + kTitleGap, size.height / 2);
    return size;
}

void CheckBox::draw(Canvas& canvas, const DrawContext& context) {
    const Rect besideTitle{Vec2(0, (getContentSize().height - _off.size().height) / 2), _off.size()};
    const Rect box = _title->getString().empty() ? getLocalBox() : besideTitle;
    (_selected ? _on : _off).draw(canvas, context.world, box, {.color = context.color}, !isBright());
}

void CheckBox::touchEnded(const Touch& touch) {
    const bool tapped = hitTest(touch.position);
    if (tapped) _selected = !_selected;
    // Copied before the base class runs, so the callback hears what this tap set even if
    // `_selected` changes meanwhile.
    const bool selected = _selected;
    Widget::touchEnded(touch);
    if (tapped) _onChanged(selected);
}

}  // namespace cloudstep
