/*
 * Stacks the items downwards in one strip node and turns the wheel by moving that strip
 * vertically. A released swipe picks the neighbouring index, setCurrentIndex tweens the strip to
 * it, and each step of the tween has layOutItems derive the items' sideways shift, visibility and
 * opacity from their distance to the view's middle. _dirty keeps swipes out until the move has
 * arrived and the callback has the index.
 */
#include "ui/components/circle_scroll_view.h"

#include <cmath>

namespace cloudstep {
namespace {

constexpr double kMoveSeconds = 0.3;
constexpr float kFaintest = 10;

}  // namespace

CircleScrollView::CircleScrollView(CircleScrollParams params)
    : Panel(params.size), _params(std::move(params)), _strip(add<Node>()) {
    setClippingEnabled(true);
    _strip.setContentSize(_params.itemSize);
    _strip.setAnchorPoint(anchor::center);
    _strip.setPosition(_params.size.center());
    const auto onReleased = [this](const TouchEvent& event) {
        if (event.released()) swiped(event.travel().y);
    };
    onTouch(guard(onReleased));
}

Widget& CircleScrollView::addItem(std::unique_ptr<Widget> item) {
    item->setSwallowTouches(false);
    item->setCascadeOpacityEnabled(true);
    item->setAnchorPoint(anchor::center);
    // With items 100 high the centres lie at 50, -50, -150 and so on down the strip.
    item->setPosition(_params.itemSize.at({0.5, 0.5 - static_cast<double>(_items.size())}));
    _items.push_back(&_strip.addChild(std::move(item)));
    layOutItems();
    return *_items.back();
}

void CircleScrollView::swiped(float travel) {
    if (!_dirty && travel != 0) setCurrentIndex(_index + (travel > 0 ? 1 : -1));
}

void CircleScrollView::setCurrentIndex(int index) {
    if (index < 1 || index > std::ssize(_items)) return;
    _index = index;
    _dirty = true;
    const float from = _strip.getPositionY();
    // Lifts the strip by one item height per index: with view and items 100 high, index 3 gives 50
    // + 200 = 250.
    const float to = _params.size.height / 2 + static_cast<float>(index - 1) * _params.itemSize.height;
    const auto move = [this, from, to](float share) {
        _strip.setPositionY(mix(from, to, share));
        layOutItems();
    };
    const auto arrive = [this] {
        _dirty = false;
        _params.callback(_index);
    };
    // A direct call during a move is allowed: it goes on from where the strip stands and drops the
    // earlier arrival, so the callback hears only the last index.
    _strip.stopAllActions();
    _strip.runAction(act::sequence(act::easeIn(act::tween(kMoveSeconds, guard(move)), 0.5F), act::call(guard(arrive))));
}

void CircleScrollView::layOutItems() {
    for (Widget* item : _items) {
        const float distance = std::abs(_strip.toParent().apply(item->getPosition()).y - _params.size.height / 2);
        item->setVisible(distance <= _params.radius);
        if (!item->isVisible()) continue;
        // Height of a right triangle in the circle: radius 450 and distance 270 give 360, which
        // shifts the item 90 to the left. The visibility test above keeps the root's argument from
        // going negative.
        const float reach = std::sqrt(_params.radius * _params.radius - distance * distance);
        item->setPositionX(_params.itemSize.width / 2 - _params.radius + reach);
        const float opacity = 255 - distance / 2;
        item->setOpacity(static_cast<int>(opacity > 0 ? opacity : kFaintest));
    }
}

}  // namespace cloudstep
