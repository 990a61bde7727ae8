// An invisible node that reports raw touches: within its box, or anywhere when it has no size.
// It lets them through unless told to swallow, which its listener may decide at Began.
#pragma once

#include "engine/scene/node.h"

namespace cloudstep {

class TouchLayer : public Node {
public:
    explicit TouchLayer(Callback<const Touch&> listener);

    bool hitTest(Vec2 world) const override;
    TouchShape touchShape() const override;

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { _listener(touch); }
    void touchEnded(const Touch& touch) override { _listener(touch); }
    void touchCancelled(const Touch& touch) override { _listener(touch); }

private:
    Callback<const Touch&> _listener;
};

}  // namespace cloudstep
