// The sparks that follow the player's finger. It watches the touches and takes none.
#pragma once

#include "engine/scene/node.h"

namespace cloudstep {

class Particle;

class ClickEffectLayer : public Node {
public:
    ClickEffectLayer();

private:
    void follow(const Touch& touch);

    Weak<Particle> _particle;
};

}  // namespace cloudstep
