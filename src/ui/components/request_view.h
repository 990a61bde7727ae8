// The spinner of a pending request: it blocks every touch at once, and shows a turning wheel only if the wait lasts.
#pragma once

#include "engine/scene/node.h"

namespace cloudstep {

class RequestView : public Node {
public:
    RequestView();

    // Another call starts the delay again.
    void show(double delay = 1);
    void hide();
    bool isSpinning() const { return _background && _background->isShown(); }

private:
    void makeWheel();

    Weak<Node> _background;
};

}  // namespace cloudstep
