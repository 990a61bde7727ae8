// The one road from a touch to a widget's handler: double-tap guard, drag check, click sound, log line and guide.
#include <cmath>

#include "engine/widgets/touch_hooks.h"
#include "engine/widgets/widget.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr int kClickSound = 6001;
constexpr int kDimClickSound = 6002;
constexpr float kAnomalyPressedScale = 0.98F;

double nowSeconds() {
    return service<Clock>().nowMs() / 1000;
}

// A disabled widget takes no touches, nor do its children.
bool enabledThroughout(const Node& node) {
    // The walk starts at the node itself and goes up to the root, so one disabled ancestor is
    // enough to refuse the touch.
    for (const Node* each = &node; each; each = each->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(each);
        if (widget && !widget->isEnabled()) return false;
    }
    return true;
}

void logLineWidgetTouch(const std::string& line) {
    if (const auto& log = service<TouchHooks>().log) log(line);
}

}  // namespace

Widget& Widget::onTouch(Callback<const TouchEvent&> handler, bool checkDrag, bool guardDoubleTap) {
    _touch.handler = std::move(handler);
    _touch.checkDrag = checkDrag;
    _touch.guardDoubleTap = guardDoubleTap;
    setTouchEnabled(true);
    return *this;
}

Widget& Widget::setClickFunc(Callback<> onClick) {
    const auto onEnded = [onClick](const TouchEvent& event) {
        if (event.ended()) onClick();
    };
    // The drag check is on, so a touch that travelled too far arrives as Cancelled and onClick
    // does not run.
    return onTouch(guard(onEnded), true);
}

void Widget::setAnomalyFunc(Callback<> onClick, bool pressAction) {
    const auto handler = [this, onClick, pressAction](const TouchEvent& event) {
        if (event.ended()) onClick();
        if (pressAction && event.began()) setScale(kAnomalyPressedScale);
        if (pressAction && event.released()) setScale(1);
    };
    _touch.hitPanels.clear();
    // The numbering must have no gaps: with p1, p2 and p4 present, the loop stops at the missing
    // p3 and p4 gets no handler.
    for (int number = 1; auto* panel = dynamic_cast<Widget*>(getChildByName(fmt::format("p{}", number))); ++number) {
        panel->setOpacity(0);
        panel->onTouch(guard(handler));
        _touch.hitPanels.emplace_back(panel);
    }
    // From here on the panels take the touches in the widget's stead. Node's version is called
    // because the override would now hide the panels instead.
    if (!_touch.hitPanels.empty()) Node::setTouchEnabled(false);
}

void Widget::setTouchEnabled(bool enabled) {
    if (_touch.hitPanels.empty()) Node::setTouchEnabled(enabled);
    // Where there are hit panels, their visibility is the switch and the widget's own touches stay
    // as they are. A panel that has gone since is skipped.
    for (const Weak<Widget>& panel : _touch.hitPanels) {
        if (panel) panel->setVisible(enabled);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    Node::setSwallowTouches(swallow);
    for (const Weak<Widget>& panel : _touch.hitPanels) {
        if (panel) panel->setSwallowTouches(swallow);
    }
}

bool Widget::hitTest(Vec2 world) const {
    return Node::hitTest(world) && enabledThroughout(*this);
}

Node::TouchShape Widget::touchShape() const {
    return {getLocalBox(), enabledThroughout(*this)};
}

void Widget::setGuideCB(Callback<> callback) {
    if (hasGuideCB()) return;
    _touch.guide = std::move(callback);
    setSwallowTouches(true);
}

void Widget::doGuideCB() {
    if (!hasGuideCB()) return;
    // Taken first, so that the guide's next step may point at this widget again.
    const Callback<> callback = std::exchange(_touch.guide, {});
    const auto& isInGuide = service<TouchHooks>().isInGuide;
    // The guide has been taken by now, so outside a guide it is dropped without running.
    if (isInGuide && isInGuide()) callback();
    setSwallowTouches(true);
}

bool Widget::followsTapTooClosely() const {
    if (!_touch.guardDoubleTap || !_touch.lastTap) return false;
    const double now = nowSeconds();
    // The small allowance keeps rounding from rejecting a tap at exactly the limit: after a tap at
    // 10.0, one at 10.15 is dropped and one at 10.2 counts. Dropped taps do not renew lastTap, so
    // quick tapping cannot block the widget for good.
    if (now - *_touch.lastTap >= MIN_TOUCH_DIFF_TIME - 1e-6) return false;
    logLineWidgetTouch(fmt::format("click twice {:.3f} {:.3f}", *_touch.lastTap, now));
    return true;
}

void Widget::announceTap(Vec2 position) {
    const TouchHooks& hooks = service<TouchHooks>();
    const std::string window = hooks.windowNameOf ? hooks.windowNameOf(*this) : std::string();
    // A widget without a name, in no named window, makes no sound, but its tap is still logged.
    const bool anonymous = window.empty() && getName().empty();
    if (_clickSound && !anonymous && clicksAloud() && hooks.playSound) {
        hooks.playSound(_bright ? kClickSound : kDimClickSound);
    }
    logLineWidgetTouch(fmt::format("视图[{}], 控件名:{}, 点击位置[x:{},y:{}]", window, getName(),
                                   static_cast<int>(position.x), static_cast<int>(position.y)));
}

void Widget::report(TouchName name, const Touch& touch) {
    _touch.handler({name, this, name == TouchName::Began ? touch.start : touch.position, touch.start});
}

bool Widget::touchBegan(const Touch& touch) {
    setHighlighted(true);
    // Remembered for the whole touch, so that touchMoved() stays silent when Began was not
    // reported. The touch is claimed either way.
    _touch.beganAccepted = !followsTapTooClosely();
    if (_touch.beganAccepted) report(TouchName::Began, touch);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    setHighlighted(hitTest(touch.position));
    if (_touch.beganAccepted) report(hasGuideCB() ? TouchName::NotMove : TouchName::Moved, touch);
}

void Widget::touchEnded(const Touch& touch) {
    // Lifting the finger outside the widget, or after it was disabled, is no tap. The qualified
    // call goes to the base version even where a subclass overrides touchCancelled().
    if (!hitTest(touch.position)) return Widget::touchCancelled(touch);
    setHighlighted(false);
    if ((!hasTouchHandler() && !hasGuideCB()) || followsTapTooClosely()) return;
    if (_touch.guardDoubleTap) _touch.lastTap = nowSeconds();

    const Vec2 travel{std::abs(touch.travel().x), std::abs(touch.travel().y)};
    // Each axis is measured alone and must exceed the limit: a travel of 30 by 5 is a drag, 25 by
    // 25 is not. This must be worked out before doGuideCB(), which takes the guide away; while one
    // is pending, no travel counts as a drag.
    const bool dragged = _touch.checkDrag && !hasGuideCB() && (travel.x > kDragLimit || travel.y > kDragLimit);
    if (dragged) logLineWidgetTouch(fmt::format("click draged {} {}", travel.y, travel.x));
    announceTap(touch.position);
    doGuideCB();
    report(dragged ? TouchName::Cancelled : TouchName::Ended, touch);
}

void Widget::touchCancelled(const Touch& touch) {
    setHighlighted(false);
    report(TouchName::Cancelled, touch);
}

}  // namespace cloudstep
