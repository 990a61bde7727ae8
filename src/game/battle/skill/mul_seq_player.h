// Plays a show that hits its targets one after another: its repeat ranges are played against one target at a time,
// and between targets the user blinks to the next.
#pragma once

#include "game/battle/skill/battle_cfg.h"
#include "platform/task.h"

namespace cloudstep {

class SkillPlayer;

struct SequenceStep {
    StageRange stages;
    int target = 0;  // From 1; 0 for all of them.
};

std::vector<SequenceStep> planSequence(const std::vector<StageRange>& repeatStages, int stageCount, int targetCount);

Task playSkillStages(SkillPlayer& player);

}  // namespace cloudstep
