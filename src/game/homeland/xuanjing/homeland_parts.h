// The parts that the homeland's timed events add to its screen and map, by window name: the ghost catching panel,
// the kill-star panel, the ghosts and the boss. Each event adds its own from its install(), in the order they stand.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace cloudstep {

struct HomelandParts {
    struct OnScreen {
        std::string node;  // the widget of the homeland screen that holds it
        std::string unit;
    };
    std::vector<OnScreen> screen;
    // On the map's event layer, above the thieves and relics; they scale with the map.
    std::vector<std::string> map;
};

inline HomelandParts& homelandParts() {
    return service<HomelandParts>();
}

}  // namespace cloudstep
