// What the lineup's windows ask of the features that raise disciples further. Each sets its own in install().
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/base/ids.h"
#include "runtime/event.h"

namespace cloudstep {

// The unique skill that the leader has reached on the road to immortality, at its present stage.
struct RoadSkill {
    int spiritSkill = 0;  // Its first level for the leader's quality.
    std::string simpleDesc;
    std::string skillCompleteDesc;
};

struct LineupHooks {
    // The meridians: whether that disciple has work waiting there.
    std::function<bool(ItemId)> checkRedPoint = [](ItemId) { return false; };

    // The road to immortality. The main skill is that of the unique skill in use; 0 for none.
    std::function<int()> superSkillId = [] { return 0; };
    std::function<std::optional<RoadSkill>()> roadSkill = [] { return std::nullopt; };
    // The leader has another figure.
    Event<> EVENT_CHANGE_GONG;
};

LineupHooks& lineupHooks();

}  // namespace cloudstep
