/*
 * Passes the phases of a touch to one callback, and claims each touch at Began so that the later
 * phases arrive too.
 */
#include "engine/scene/touch_layer.h"

namespace cloudstep {

TouchLayer::TouchLayer(Callback<const Touch&> listener) : _listener(std::move(listener)) {
    setTouchEnabled(true);
    setSwallowTouches(false);
}

bool TouchLayer::hitTest(Vec2 world) const {
    return getContentSize().empty() || Node::hitTest(world);
}

// Agrees with hitTest(): without a size, the reach is everywhere.
Node::TouchShape TouchLayer::touchShape() const {
    return {getContentSize().empty() ? TouchShape::kEverywhere : getLocalBox()};
}

bool TouchLayer::touchBegan(const Touch& touch) {
    _listener(touch);
    return true;
}

}  // namespace cloudstep
