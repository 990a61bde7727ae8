/*
 * Lets a finger set a bar's percentage by pressing or dragging along it. Touches go through
 * dragTo(), which turns the horizontal position into a whole percentage and reports only real
 * changes; draw() places the fill and the thumb from that percentage. A press is reported before
 * the change it causes, and a release or cancel leaves the percentage where the last movement put
 * it.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace cloudstep {

Slider::Slider() : PercentBar("theme/slider_fill.png", "theme/slider_track.png") {
    setTouchEnabled(true);
    loadThumbTexture("theme/slider_thumb.png");
}

// The listener is not copied, so a clone needs one of its own.
Slider::Slider(const Slider& other) : PercentBar(other), _thumb(other._thumb) {}

std::unique_ptr<Node> Slider::cloneSelf() const {
    return std::unique_ptr<Node>(new Slider(*this));
}

void Slider::loadThumbTexture(std::string_view path) {
    _thumb.load(path);
    doLayout();
}

Vec2 Slider::getThumbPosition() const {
    return getContentSize().at({getPercent() / 100, 0.5});
}

// At 0 and 100 the thumb is centred on the bar's end and half of it hangs outside, which the
// margin makes touchable. The base is asked about the centre, so that it does not refuse a touch
// in the margin for its position.
bool Slider::hitTest(Vec2 world) const {
    const bool near = getLocalBox().expanded(_thumb.size().width / 2).contains(convertToNodeSpace(world));
    return near && Widget::hitTest(convertToWorldSpace(getContentSize().center()));
}

Node::TouchShape Slider::touchShape() const {
    return {getLocalBox().expanded(_thumb.size().width / 2), Widget::touchShape().state};
}

Size Slider::measure(const Constraint& constraint) {
    const Size bar = PercentBar::measure(constraint);
    return {bar.width, std::max(bar.height, _thumb.size().height)};
}

void Slider::draw(Canvas& canvas, const DrawContext& context) {
    const Size size = getContentSize();
    // Beside a thumb the bar keeps its own height, centred: 12 points in a slider of 40 start at
    // 14.
    const float thickness = _thumb.empty() ? size.height : std::min(size.height, PercentBar::measure({}).height);
    const Rect bar{0, (size.height - thickness) / 2, size.width, thickness};
    const Paint paint{.color = context.color};
    _track.draw(canvas, context.world, bar, paint, !isBright());
    _fill.draw(canvas, context.world, bar, paint, !isBright(), {0, 0, getPercent() / 100, 1});
    _thumb.draw(canvas, context.world, {getThumbPosition() - _thumb.size().center(), _thumb.size()}, paint,
                !isBright());
}

void Slider::dragTo(Vec2 world) {
    const float before = getPercent();
    // At a width of 200, an x of 51 gives 25.5, which rounds to 26.
    setPercent(std::round(convertToNodeSpace(world).x * 100 / getContentSize().width));
    if (getPercent() != before) _listener(SliderEvent::ON_PERCENTAGE_CHANGED);
}

bool Slider::touchBegan(const Touch& touch) {
    PercentBar::touchBegan(touch);
    _listener(SliderEvent::ON_SLIDEBALL_DOWN);
    dragTo(touch.position);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    dragTo(touch.position);
    PercentBar::touchMoved(touch);
}

void Slider::touchEnded(const Touch& touch) {
    PercentBar::touchEnded(touch);
    _listener(SliderEvent::ON_SLIDEBALL_UP);
}

void Slider::touchCancelled(const Touch& touch) {
    PercentBar::touchCancelled(touch);
    _listener(SliderEvent::ON_SLIDEBALL_CANCEL);
}

}  // namespace cloudstep
