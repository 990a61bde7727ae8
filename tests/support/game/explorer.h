// Chooses what to touch next so that random play reaches the far windows: it is drawn to widgets that it has seldom
// touched, and learns which familiar ones lead to such.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/geometry.h"
#include "platform/random.h"

namespace cloudstep {

struct TouchTarget {
    std::string name;
    Vec2 point;
};

class Explorer {
public:
    explicit Explorer(Random& random) : _random(random) {}

    // Empty when no widget can be reached. Unless it `learns`, as when the game takes no touch for the moment, the
    // choice teaches it nothing of where the widget leads.
    std::optional<TouchTarget> choose(bool learns = true);

private:
    struct Memory {
        int touches = 0;
        double promise = 1;
    };

    void learn(Memory& chosen);

    Random& _random;
    std::map<std::string, Memory> _memories;
    Memory* _last = nullptr;
};

}  // namespace cloudstep
