// Level-up items: on whom one may be spent, and what it would do there.
#pragma once

#include <functional>

#include "game/stores/bag/bag_model.h"

namespace cloudstep {

struct MeridianNode {
    static constexpr int kNodes = 30;  // Of one meridian.

    std::string levelName;
    std::string meridianName;
    std::string acupointName;
    int index = 0;
};

// What the meridians tell the bag: `service<MeridianFacts>()`. Until they do, nobody has a node to reach.
struct MeridianFacts {
    using Lookup = std::function<std::optional<MeridianNode>(ItemId disciple)>;

    Lookup current = [](ItemId) { return std::nullopt; };
    Lookup next = [](ItemId) { return std::nullopt; };
    // Opens the disciple's meridians.
    Callback<ItemId> show;
};

bool canRaise(FastUseType kind, const Item& target, int roleLevel);
// For `equipZS` they are the disciples who own the exclusive equipment.
Items getFastUseTargets(FastUseType kind);
// Unlike the list, this counts the leader for `exp` too.
bool hasFastUseTarget(FastUseType kind);

struct FastUseStep {
    std::string title;
    std::string before;
    std::string after;

    bool operator==(const FastUseStep&) const = default;
};
FastUseStep getFastUseStep(FastUseType kind, const Item& target);

}  // namespace cloudstep
