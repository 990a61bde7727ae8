/*
 * Moves one content node inside a clipped view, by finger, wheel, coasting or timed glide. The
 * offset is the content's position: 0 shows the bottom and left ends, and minContainerOffset(),
 * zero or negative, shows the top and right. A drag measures its velocity, which endDrag() hands
 * to onDragEnded() for coasting, while setContentOffset() with a time starts a glide. update()
 * advances one of these per frame, a drag before a glide before a coast. Layout corrects the
 * offset whenever sizes change.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/draw_pass.h"
#include "engine/scene/easing.h"
#include "engine/scene/stage.h"

namespace cloudstep {
namespace {

// A finger that has travelled this far along the view is dragging it rather than tapping what lies in it.
constexpr float kDragThreshold = 12;
constexpr float kPullBeyondEnd = 0.5F;
// How much of the background's edge stays uncovered when it has an image.
constexpr float kRim = 6;
constexpr float kWheelStep = 90;
// The cap on the speed at release, and the speed below which coasting may end.
constexpr float kTopSpeed = 5000;
constexpr float kRestSpeed = 20;
// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 14;

}  // namespace

// The node that really moves; the view's children live in it. It makes onCloned() public so that
// the view can pass the call on.
class ScrollView::Content : public Panel {
public:
    Content() = default;
    Content(const Content&) = default;
    using Panel::onCloned;

private:
    // The content disappears under the rim of the view's background rather than over it.
    void drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) override {
        const auto& view = static_cast<const ScrollView&>(*getParent());
        const bool framed = !view.getBackGroundImage().empty();
        // The clip is given in the content's space, so the content's position is taken off to keep
        // it still over the view. With the content at (0, -200) it starts at (6, 206).
        if (framed) pass.canvas().pushClip(context.world, {-getPosition() + Vec2(kRim, kRim), rimless(view)});
        Panel::drawTree(pass, context, forChildren);
        if (framed) pass.canvas().pop();
    }

    static Size rimless(const Node& view) { return view.getLocalBox().expanded(-kRim).size(); }
};

ScrollView::ScrollView(ScrollDirection direction) : _inner(&addPart<Content>()), _direction(direction) {
    setChildHost(*_inner);
    setClippingEnabled(true);
    setTouchEnabled(true);
    doLayout();
}

// The copy builds its own content, as the other view's belongs to that view. A running drag, glide
// or coast and the listener are not carried over.
ScrollView::ScrollView(const ScrollView& other)
    : Panel(other),
      _inner(&addPart<Content>(static_cast<const Content&>(*other._inner))),
      _topOffset(other._topOffset),
      _leastInnerSize(other._leastInnerSize),
      _direction(other._direction),
      _bounce(other._bounce),
      _inertia(other._inertia),
      _scrollEnabled(other._scrollEnabled) {
    setChildHost(*_inner);
}

std::unique_ptr<Node> ScrollView::cloneSelf() const {
    return std::unique_ptr<Node>(new ScrollView(*this));
}

void ScrollView::onCloned(const Node& source) {
    static_cast<Content*>(_inner)->onCloned(source);
    Panel::onCloned(source);
}

void ScrollView::setDirection(ScrollDirection direction) {
    _direction = direction;
    doLayout();
}

void ScrollView::setInnerContainerSize(Size size) {
    _leastInnerSize = size;
    doLayout();
}

// Layout

Size ScrollView::arrange(const Constraint& constraint) {
    wantRoom(scrollsX(), scrollsY());
    const BoxRules& box = getBoxRules();
    // The content is made at least as large as a fixed view, so short content still fills it.
    const Size least{std::max(_leastInnerSize.width, constraint.width.value_or(box.minSize.width)),
                     std::max(_leastInnerSize.height, constraint.height.value_or(box.minSize.height))};
    if (BoxRules inner = _inner->getBoxRules(); inner.minSize != least) {
        inner.minSize = least;
        _inner->setBoxRules(inner);
    }
    // Along a scrolling axis the content chooses its own length; across it, it takes the view's.
    // Scrolling sideways also lifts the limit at which text wraps.
    constrain(*_inner, {scrollsX() ? std::nullopt : constraint.width, scrollsY() ? std::nullopt : constraint.height,
                        scrollsX() ? kUnbounded : constraint.maxWidth});

    const Size content = getInnerContainerSize();
    const Size size{constraint.width.value_or(std::min(content.width, constraint.maxWidth)),
                    constraint.height.value_or(std::min(content.height, box.maxSize.height))};
    Node::setContentSize(size);
    // Comes last because it compares the new sizes of both the view and the content.
    keepTopInPlace();
    return size;
}

// Moves the offset along with its lower bound, so that the same content stays at the view's top.
// In a view 300 high, content growing from 500 to 600 moves the bound from -200 to -300, and an
// offset of -150 becomes -250: still 50 from the top.
void ScrollView::keepTopInPlace() {
    const float top = minContainerOffset().y;
    const Vec2 step{0, top - std::exchange(_topOffset, top)};
    // A running glide is shifted as a whole, or its next step would undo the correction.
    if (_glide) {
        _glide->from += step;
        _glide->to = clamped(_glide->to + step);
    }
    const Vec2 offset = getContentOffset() + step;
    // A drag or a coast may be beyond an end, and clamping here would cut its bounce short.
    _inner->setPosition(_dragging || _coasting ? offset : clamped(offset));
    onViewportChanged();
}

// Offsets

Vec2 ScrollView::minContainerOffset() const {
    const Size view = getContentSize();
    const Size content = getInnerContainerSize();
    // Content that fits gives 0, never more, which also keeps the bounds in clamped() in the order
    // that std::clamp needs.
    return {std::min(0.0F, view.width - content.width), std::min(0.0F, view.height - content.height)};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 least = minContainerOffset();
    return {std::clamp(offset.x, least.x, 0.0F), std::clamp(offset.y, least.y, 0.0F)};
}

void ScrollView::moveContent(Vec2 offset) {
    if (offset == getContentOffset()) return;
    _inner->setPosition(offset);
    onViewportChanged();
    _listener(ScrollEvent::CONTAINER_MOVED);
}

void ScrollView::scrollContent(Vec2 offset) {
    const Vec2 from = getContentOffset();
    if (offset == from) return;
    moveContent(offset);
    _listener(ScrollEvent::SCROLLING);
    const Vec2 least = minContainerOffset();
    // An end is reported by a step that starts at it or inside and reaches or passes it. With the
    // bottom at 0, going from -10 to 5 reports it; going on from 5 to 8 does not.
    if (from.y >= least.y && offset.y <= least.y && offset.y < from.y) _listener(ScrollEvent::SCROLL_TO_TOP);
    if (from.y <= 0 && offset.y >= 0 && offset.y > from.y) _listener(ScrollEvent::SCROLL_TO_BOTTOM);
    if (from.x <= 0 && offset.x >= 0 && offset.x > from.x) _listener(ScrollEvent::SCROLL_TO_LEFT);
    if (from.x >= least.x && offset.x <= least.x && offset.x < from.x) _listener(ScrollEvent::SCROLL_TO_RIGHT);
}

void ScrollView::setContentOffset(Vec2 offset, double seconds) {
    stopAutoScroll();
    // Without time the content jumps, and the listener hears CONTAINER_MOVED but not SCROLLING.
    if (seconds <= 0) return moveContent(clamped(offset));
    _glide = Glide{getContentOffset(), clamped(offset), seconds};
    scheduleUpdate();
}

void ScrollView::scrollToPercentVertical(float percent, double seconds) {
    // 0 percent is the top, so the scale is reversed: with a lower bound of -200, 25 percent gives
    // -150.
    setContentOffset({getContentOffset().x, minContainerOffset().y * (1 - percent / 100)}, seconds);
}

void ScrollView::scrollToPercentHorizontal(float percent, double seconds) {
    setContentOffset({minContainerOffset().x * percent / 100, getContentOffset().y}, seconds);
}

void ScrollView::jumpToContent(Vec2 point) {
    const Vec2 percent = contentPos2Percent(point);
    if (scrollsY()) jumpToPercentVertical(percent.y);
    if (scrollsX()) jumpToPercentHorizontal(percent.x);
}

void ScrollView::jumpToTarget(const Node& target) {
    // Summed up inside the view, which may itself be scaled to nothing while its window opens.
    Vec2 point = target.getPosition();
    // Each round turns the point from a node's space into its parent's, until it is in the
    // content's.
    for (const Node* node = target.getParent(); node && node != _inner; node = node->getParent()) {
        point = node->toParent().apply(point);
    }
    jumpToContent(point);
}

Vec2 ScrollView::getScrolledPercent() const {
    return contentPos2Percent(getContentPosition(false), false);
}

Vec2 ScrollView::getContentPosition(bool useCenter) const {
    return (useCenter ? getContentSize().center() * getScale() : Vec2()) - getContentOffset();
}

// With a view 300 high, content of 500 and a centred point at 250: 250 - 150 = 100, half of the
// range of 200, so 50 percent. An axis with no range gives 0 rather than a division by zero.
Vec2 ScrollView::contentPos2Percent(Vec2 point, bool useCenter) const {
    if (useCenter) point -= getContentSize().center();
    const Vec2 range = -minContainerOffset();
    return {range.x > 0 ? std::clamp(point.x / range.x * 100, 0.0F, 100.0F) : 0,
            range.y > 0 ? std::clamp(100 - point.y / range.y * 100, 0.0F, 100.0F) : 0};
}

// Moving by itself

void ScrollView::stopAutoScroll() {
    _glide.reset();
    _coasting = false;
    _velocity = {};
}

void ScrollView::finishAutoScroll() {
    // Cleared before the hook and the listener run, so that a movement they start is not wiped
    // out.
    stopAutoScroll();
    onAutoScrollEnded();
    _listener(ScrollEvent::AUTOSCROLL_ENDED);
}

void ScrollView::update(float seconds) {
    if (_dragging) {
        // Averages the old velocity with this frame's. A finger that rests adds no movement, so
        // 800 falls to 400, then 200, and a late release hardly coasts.
        if (seconds > 0) _velocity = mix(_velocity, std::exchange(_draggedThisFrame, {}) / seconds, 0.5F);
    } else if (_glide) {
        stepGlide(seconds);
    } else if (_coasting) {
        stepCoast(seconds);
    } else {
        unscheduleUpdate();
    }
}

void ScrollView::stepGlide(float seconds) {
    _glide->passed += seconds;
    // Worked from a copy, and reset on arrival before scrolling, because a listener called from
    // scrollContent() may stop or replace the glide. The small tolerance on the time absorbs
    // rounding.
    const Glide glide = *_glide;
    const bool arrived = glide.passed >= glide.seconds - 1e-6;
    const float share = easing::quadOut(static_cast<float>(glide.passed / glide.seconds));
    if (arrived) _glide.reset();
    scrollContent(arrived ? glide.to : mix(glide.from, glide.to, share));
    // A listener may have started another.
    if (arrived && !_glide) finishAutoScroll();
}

void ScrollView::stepCoast(float seconds) {
    // The capped step keeps a slow frame from throwing the content far: at 5000 per second it
    // moves 250 at most.
    Vec2 offset = getContentOffset() + _velocity * std::min(seconds, 0.05F);
    const Vec2 beyond = offset - clamped(offset);
    _velocity.x *= std::exp(-seconds * (beyond.x != 0 ? kFrictionBeyondEnd : kFriction));
    _velocity.y *= std::exp(-seconds * (beyond.y != 0 ? kFrictionBeyondEnd : kFriction));
    // With bounce, part of the overshoot goes each frame, about a fifth at 60 frames per second;
    // without it, all goes at once.
    offset -= beyond * (_bounce ? 1 - std::exp(-seconds * kSpring) : 1);

    // Needs both a low speed and a place within half a unit of the range, or a slow overshoot
    // would stop before it has sprung back.
    const bool resting = _velocity.length() < kRestSpeed && offset.distance(clamped(offset)) < 0.5F;
    scrollContent(resting ? clamped(offset) : offset);
    // A listener may have ended the coast during the scroll, in which case its end is not reported
    // again from here.
    if (resting && _coasting) finishAutoScroll();
}

// Dragging

bool ScrollView::startsDrag(const Touch& touch) const {
    if (!_scrollEnabled || _dragging) return false;
    const Vec2 travel{std::abs(touch.travel().x), std::abs(touch.travel().y)};
    if (std::max(travel.x, travel.y) <= kDragThreshold) return false;
    // The longer axis alone decides, and a tie counts as vertical. Travel of 30 across and 10 down
    // starts no drag in a vertical view.
    return travel.x > travel.y ? scrollsX() : scrollsY();
}

void ScrollView::beginDrag(const Touch& touch) {
    stopAutoScroll();
    _dragging = true;
    // Measured from where the touch started, so the first step makes up for the travel spent on
    // the threshold.
    _dragPoint = touch.start;
    _draggedThisFrame = {};
    scheduleUpdate();
    _listener(ScrollEvent::SCROLLING_BEGAN);
    drag(touch);
}

void ScrollView::drag(const Touch& touch) {
    // Both points are converted now, so the difference is in the view's own units even if it is
    // scaled or has moved.
    const Vec2 moved = convertToNodeSpace(touch.position) - convertToNodeSpace(_dragPoint);
    // Kept up to date even while scrolling is disabled, so that enabling it midway causes no jump.
    _dragPoint = touch.position;
    if (!_scrollEnabled) return;
    const Vec2 step{scrollsX() ? moved.x : 0, scrollsY() ? moved.y : 0};
    _draggedThisFrame += step;
    // Beyond an end, the content follows only part of the finger's way.
    const Vec2 from = getContentOffset();
    // The offset beyond an end is already halved, so it is restored to the full pull before the
    // step is added. With the end at 0, offset 20 and step 10: 20 + 20 + 10 = 50, which is halved
    // again to 25.
    const Vec2 pulled = from + (from - clamped(from)) * (1 / kPullBeyondEnd - 1) + step;
    scrollContent(mix(clamped(pulled), pulled, _bounce ? kPullBeyondEnd : 0));
}

void ScrollView::endDrag() {
    // A touch that never became a drag stops here and sends no SCROLLING_ENDED.
    if (!std::exchange(_dragging, false)) return;
    const float speed = _velocity.length();
    onDragEnded(speed > kTopSpeed ? _velocity * (kTopSpeed / speed) : _velocity);
    _listener(ScrollEvent::SCROLLING_ENDED);
}

void ScrollView::onDragEnded(Vec2 velocity) {
    _velocity = _inertia ? velocity : Vec2();
    // Coasts even at zero velocity, so that content pulled beyond an end springs back without
    // inertia too. A glide already started takes precedence.
    _coasting = !_glide;
    scheduleUpdate();
}

bool ScrollView::touchBegan(const Touch& touch) {
    // Takes the speed from coasting content but leaves the coast on, so that an overshoot can
    // still settle.
    _velocity = {};
    _dragging = false;
    return Panel::touchBegan(touch);
}

void ScrollView::touchMoved(const Touch& touch) {
    if (startsDrag(touch)) {
        beginDrag(touch);
    } else if (_dragging) {
        drag(touch);
    }
    Panel::touchMoved(touch);
}

void ScrollView::touchEnded(const Touch& touch) {
    // The handlers hear the release first, so a glide that they start is in place when endDrag()
    // looks for one.
    Panel::touchEnded(touch);
    endDrag();
}

void ScrollView::touchCancelled(const Touch& touch) {
    Panel::touchCancelled(touch);
    endDrag();
}

// Lets the view take over a touch that began on something inside it, once it has travelled far
// enough to be a drag.
void ScrollView::descendantTouched(Node& holder, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) _velocity = {};
    if (touch.phase != TouchPhase::Moved || !isTouchEnabled() || !startsDrag(touch)) return;
    const auto* widget = dynamic_cast<const Widget*>(&holder);
    if (widget && widget->keepsTouch()) return;
    // An inner view that goes the same way has the first claim.
    const auto* inner = dynamic_cast<const ScrollView*>(&holder);
    if (inner && inner->startsDrag(touch) && inner->minContainerOffset() != Vec2()) return;

    // Asked before the touch is taken, so that touchBegan() runs only for a touch new to this
    // view.
    const bool heldAlready = stage().holdsTouch(*this);
    stage().stealTouch(*this);
    if (!heldAlready) Panel::touchBegan(touch);
    beginDrag(touch);
}

bool ScrollView::wheelScrolled(Vec2 notches) {
    if (!_scrollEnabled || !isTouchEnabled() || _dragging || minContainerOffset() == Vec2()) return false;
    // A view that scrolls only sideways follows both wheel axes: a y of -1 moves the content by
    // -90, towards its right end.
    const Vec2 step = scrollsY() ? Vec2(scrollsX() ? -notches.x : 0, -notches.y) : Vec2(notches.y - notches.x, 0);
    if (!scrollsX() && !scrollsY()) return false;
    stopAutoScroll();
    scrollContent(clamped(getContentOffset() + step * kWheelStep));
    // Ends the movement at once, so the hook and the listener hear of it as they do after a glide.
    finishAutoScroll();
    return true;
}

}  // namespace cloudstep
