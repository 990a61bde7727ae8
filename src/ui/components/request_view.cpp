/*
 * Covers the display with a touchable node at once and reveals the wheel after a delay. The wheel
 * is built on the first show() and reused.
 */
#include "ui/components/request_view.h"

#include "engine/scene/sprite.h"
#include "ui/display.h"

namespace cloudstep {

RequestView::RequestView() {
    setName("requestView");
    setContentSize(display().size());
    setTouchEnabled(true);
    setVisible(false);
}

void RequestView::show(double delay) {
    if (!_background) makeWheel();
    setVisible(true);
    // Drops the timer of an earlier call, or the wheel would appear too soon.
    stopAllActions();
    if (delay <= 0) {
        _background->setVisible(true);
    } else {
        callAfter(delay, [this] { _background->setVisible(true); });
    }
}

void RequestView::hide() {
    setVisible(false);
    stopAllActions();
    // Hidden separately, or the next show() would start with the wheel already visible.
    if (_background) _background->setVisible(false);
}

void RequestView::makeWheel() {
    _background = add<Sprite>("res/images/unpack/request_bg.png");
    _background->setPosition(getContentSize().center());
    _background->setVisible(false);
    Node& wheel = _background->add<Sprite>("res/images/unpack/request_ani.png");
    wheel.setPosition(_background->getContentSize().center());
    wheel.runAction(act::repeatForever(act::rotateBy(1, 360)));
}

}  // namespace cloudstep
