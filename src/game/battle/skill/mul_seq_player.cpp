/*
 * Turns the repeat ranges of a show into an ordered list of steps, then plays them one by one,
 * moving the user between targets so that it stands to each as it stood to the first.
 */
#include "game/battle/skill/mul_seq_player.h"

#include "game/battle/skill/skill_player.h"
#include "game/battle/unit/unit.h"

namespace cloudstep {
namespace {

constexpr double kBlinkTime = 0.1;

// Only the move is awaited: the next stage starts after 0.1 seconds, while the fade-in is still
// running.
Task blinkMulSeqPlayer(UnitModel& model, Vec2 point) {
    Join arrival;
    model.runAction(act::sequence(act::fadeOut(kBlinkTime), act::fadeIn(kBlinkTime)));
    model.moveTo(point, kBlinkTime, arrival.add());
    co_await arrival;
}

}  // namespace

// With four stages, one range 2-3 and three targets, the plan is: 1 for all, 2-3 on target 1, 4
// for all, then 2-3 on target 2 and on target 3.
std::vector<SequenceStep> planSequence(const std::vector<StageRange>& repeatStages, int stageCount, int targetCount) {
    std::vector<SequenceStep> plan;
    std::optional<StageRange> firstRepeat;
    int nextStage = 1;
    int lastTarget = 1;
    for (size_t index = 0; index < repeatStages.size(); ++index) {
        const StageRange range = repeatStages[index];
        if (range.start < nextStage) continue;
        if (range.start > nextStage) plan.push_back({{nextStage, range.start - 1}});
        lastTarget = static_cast<int>(index) + 1;
        // A range beyond the last target gets no step, yet nextStage still moves past it.
        if (lastTarget <= targetCount) plan.push_back({range, lastTarget});
        if (!firstRepeat) firstRepeat = range;
        nextStage = range.ends + 1;
    }
    if (nextStage <= stageCount) plan.push_back({{nextStage, stageCount}});
    for (int target = lastTarget + 1; firstRepeat && target <= targetCount; ++target) {
        plan.push_back({*firstRepeat, target});
    }
    return plan;
}

Task playSkillStages(SkillPlayer& player) {
    const SkillShow& show = player.getShow();
    const std::vector<Unit*>& targets = player.getPlayers().allTargets;
    Unit& user = *player.getPlayers().user;
    const int targetCount = static_cast<int>(targets.size());
    // The caller must have checked that repeatStages is set.
    const auto plan = planSequence(*show.repeatStages, static_cast<int>(show.stages.size()), targetCount);
    Vec2 targetOffset;
    for (const SequenceStep& step : plan) {
        if (player.hasMetLimit()) break;
        StageTargets hit{targets};
        if (step.target != 0) {
            Unit* target = targets[static_cast<size_t>(step.target - 1)];
            // Only steps on the final target may set off the last kill.
            hit = {{target}, step.target == targetCount};
            if (step.target == 1) {
                targetOffset = target->getPosition() - user.getPosition();
            } else {
                // With the user at x 100 and target 1 at 300, a target at 500 brings the user to
                // 300.
                const Vec2 point = target->getPosition() - targetOffset;
                co_await blinkMulSeqPlayer(user.getModel(), point);
            }
        }
        Task stages = player.playStages(step.stages, hit);
        co_await stages;
    }
}

}  // namespace cloudstep
