// The road to immortality: stages whose tasks follow the role's counters, claimed once each, and the unique skill in
// use, which only a learnt skill of the role's sex may become.
#include <algorithm>
#include <set>

#include "game/base/chengxian_config.h"
#include "game/base/task_config.h"
#include "game/roster/chengxian/road_config.h"
#include "pb/cxzl.h"
#include "pb/errors/cxzl.h"
#include "pb/errors/task.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/cxzl.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Base of ultimateNum, to which theurgy stages add their rewardQS: a first stage worth 10 brings
// it to 30.
constexpr int kFirstQishi = 20;

// The finished set holds task ids, not stage ids, so whether a stage is claimed has to be asked
// through isClaimed. An activeWGId of -1 means no skill is in use yet; claimCxzl tests for that
// value, and activeUniqueSkillOf turns it into 0 for other features.
struct RoadState {
    std::set<int> finished;  // Tasks through which a stage was claimed.
    std::int64_t ultimateNum = kFirstQishi;
    int activeWGId = -1;
};

// Any gender other than 2 counts as 1, so layerOf and replace have just two cases to tell apart.
int sexOf(Player& player) {
    return player.gender() == 2 ? 2 : 1;
}

// Worked out from the counter on each call, with nothing stored but the finished mark. A condition
// without param1 asks for 1. The count is not capped: 7 against a target of 5 is complete and
// still reports 7.
M_Task::TaskRecord recordOfCxzl(Player& player, int taskId) {
    const TaskRow& task = config<TaskRow>().at(taskId);
    const TaskConditionRow& condition = config<TaskConditionRow>().at(task.condId);
    const std::int64_t target = condition.param1.value_or(1);
    const std::int64_t count = counterOf(player, condition.counter);
    return {.taskId = taskId,
            .condId = task.condId,
            .complete = count >= target,
            .finish = player.state<RoadState>().finished.contains(taskId),
            .progress = M_Task::Progress{.num = count, .targetNum = target}};
}

std::optional<SkillLayer> layerOf(Player& player, const RoadStageRow& stage) {
    return sexOf(player) == 1 ? stage.activeWG1 : stage.activeWG2;
}

// One claimed task settles the whole stage, whichever of its tasks it was.
bool isClaimed(Player& player, const RoadStageRow& stage) {
    const auto& finished = player.state<RoadState>().finished;
    return std::ranges::any_of(stage.tasks, [&](int taskId) { return finished.contains(taskId); });
}

// Layers are learnt in their order: every earlier stage of the kind must have been claimed.
bool isReachedCxzl(Player& player, const RoadStageRow& stage) {
    return std::ranges::all_of(config<RoadStageRow>(), [&](const RoadStageRow& other) {
        return other.type != stage.type || other.sort >= stage.sort || isClaimed(player, other);
    });
}

// Several stages may carry layers of the same skill, and one claimed stage is enough to make it
// learnt. A stage with no layer for the role's sex is passed over.
bool isLearnt(Player& player, int skillId) {
    return std::ranges::any_of(config<RoadStageRow>(), [&](const RoadStageRow& stage) {
        const std::optional<SkillLayer> layer = layerOf(player, stage);
        return layer && layer->skillId == skillId && isClaimed(player, stage);
    });
}

M_CXZL::RoadData roadOf(Player& player) {
    const RoadState& state = player.state<RoadState>();
    M_CXZL::RoadData road{.ultimateNum = state.ultimateNum, .activeWGId = state.activeWGId};
    for (const RoadStageRow& stage : config<RoadStageRow>()) {
        for (const int taskId : stage.tasks) road.dataList.push_back(recordOfCxzl(player, taskId));
    }
    return road;
}

// All the checks stand before the first change to the state, so a refused claim leaves the road as
// it was.
M_CXZL::RewardReply claimCxzl(Player& player, std::int64_t stageId) {
    const RoadStageRow* stage = config<RoadStageRow>().find(static_cast<int>(stageId));
    require(stage, SystemError::argument);
    require(!isClaimed(player, *stage), TaskError::rewardHasGot);
    // The first complete task in the stage's own order is the one recorded and sent back, even
    // when several are complete.
    const auto complete =
        std::ranges::find_if(stage->tasks, [&](int taskId) { return *recordOfCxzl(player, taskId).complete; });
    require(complete != stage->tasks.end(), TaskError::notComplete);
    // Only unique skill stages must be claimed in order; stages of the other kinds may be claimed
    // as soon as one of their tasks is complete.
    require(stage->type != static_cast<int>(RoadType::uniqueSkill) || isReachedCxzl(player, *stage),
            SystemError::illegalOperation);

    RoadState& state = player.state<RoadState>();
    state.finished.insert(*complete);
    M_CXZL::RewardReply reply{.taskId = *complete};
    switch (static_cast<RoadType>(stage->type)) {
        case RoadType::theurgy: state.ultimateNum += stage->rewardQS; break;
        case RoadType::item:
            if (stage->rewardItem) grant(player, {*stage->rewardItem});
            break;
        case RoadType::uniqueSkill:
            // The first skill learnt is put in use at once.
            if (const auto layer = layerOf(player, *stage); layer && state.activeWGId == -1) {
                // The reply names a skill only when this claim put it in use; later skills are
                // learnt without displacing the current one.
                state.activeWGId = layer->skillId;
                reply.activeWGId = layer->skillId;
            }
            break;
    }
    return reply;
}

void replace(Player& player, std::int64_t skillId) {
    const UniqueSkillRow* skill = config<UniqueSkillRow>().find(static_cast<int>(skillId));
    require(skill && skill->roleType == sexOf(player), SystemError::argument);
    // Tells a role that has learnt nothing (notReward) from one that asks for the wrong skill
    // (notUse). This test must come first, or notUse would answer both cases.
    const bool anyLearnt = std::ranges::any_of(config<UniqueSkillRow>(), [&](const UniqueSkillRow& row) {
        return row.roleType == sexOf(player) && isLearnt(player, row.id);
    });
    require(anyLearnt, CXZLError::notReward);
    require(isLearnt(player, skill->id), CXZLError::notUse);
    require(player.state<RoadState>().activeWGId != skill->id, CXZLError::hasUse);
    player.state<RoadState>().activeWGId = skill->id;
}

// A long-time player has walked the first stages of each kind and learnt the first unique skill.
void seedVeteranCxzl(Player& player) {
    RoadState& state = player.state<RoadState>();
    for (const int stageId : {1, 2, 7, 8, 16}) {
        const RoadStageRow& stage = config<RoadStageRow>().at(stageId);
        // Marks the stage's first task as claimed without looking at its counter. Item rewards are
        // not granted here, while the theurgy sums are added below so that ultimateNum agrees with
        // the claimed stages.
        state.finished.insert(stage.tasks.front());
        if (stage.type == static_cast<int>(RoadType::theurgy)) state.ultimateNum += stage.rewardQS;
    }
    state.activeWGId = sexOf(player) == 1 ? 101 : 201;
}

}  // namespace

int activeUniqueSkillOf(Player& player) {
    return std::max(player.state<RoadState>().activeWGId, 0);
}

STANDIN_FEATURE(cxzl) {
    onVeteran(seedVeteranCxzl);
    on(M_CXZL::getData, roadOf);
    on(M_CXZL::reqReward, claimCxzl);
    on(M_CXZL::replaceXF, replace);
}

}  // namespace cloudstep::standin
