/*
 * Answers the road's questions by joining the config tables with three pieces of server state: the
 * tasks held, the skill in use and the theurgy's qishi. setGetData replaces all three, while a
 * claim, a switch or a removal changes them piecemeal. Stage questions look up the stage's tasks
 * and then their records in _tasks, where a missing record counts as neither complete nor
 * finished. Skill questions depend on the role's sex, which chooses the default skill, the listed
 * skills and the layer a stage unlocks. Nothing derived is cached, so answers follow the state at
 * the time of the call.
 */
#include "game/roster/chengxian/chengxian_model.h"

#include <algorithm>

#include "game/base/fuben_config.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

int sex() {
    return model<RoleModel>().getSex();
}

const RoadStageRow* stageRow(int stageId) {
    return config<RoadStageRow>().find(stageId);
}

}  // namespace

// Unlike getUseGondId it never falls back to the default skill, so other features see 0 until a
// skill is really in use.
int ChengXianModel::getFigureSkill() const {
    if (!_activeWGId || *_activeWGId <= 0) return 0;
    if (!getDwmcfg(*_activeWGId)) {
        logw("unique skill {} has no row", *_activeWGId);
        return 0;
    }
    return *_activeWGId;
}

std::optional<int> ChengXianModel::getUseGondId() const {
    // Unset and -1 both go on to the default. The result is empty only if the sex has no default
    // row either.
    if (_activeWGId && *_activeWGId != -1) return _activeWGId;
    const UniqueSkillRow* fallback = config<UniqueSkillRow>().findIf(
        [role = sex()](const UniqueSkillRow& row) { return row.roleType == role && row.isDefault; });
    if (!fallback) return std::nullopt;
    return fallback->id;
}

const UniqueSkillRow* ChengXianModel::getDwmcfg(int skillId) {
    return config<UniqueSkillRow>().find(skillId);
}

std::vector<const UniqueSkillRow*> ChengXianModel::getDmwgCfg() const {
    // An order of 0 or less keeps a skill out of this list, though getDwmcfg still finds it by id.
    std::vector<const UniqueSkillRow*> listed = config<UniqueSkillRow>().where(
        [role = sex()](const UniqueSkillRow& row) { return row.roleType == role && row.order > 0; });
    std::stable_sort(listed.begin(), listed.end(),
                     [](const UniqueSkillRow* a, const UniqueSkillRow* b) { return a->order < b->order; });
    return listed;
}

std::map<int, std::vector<const RoadStageRow*>> ChengXianModel::getCxzlCfg() const {
    std::map<int, std::vector<const RoadStageRow*>> grouped;
    for (const RoadStageRow& row : config<RoadStageRow>()) grouped[row.type].push_back(&row);
    for (auto& [type, stages] : grouped) {
        std::stable_sort(stages.begin(), stages.end(), [](const RoadStageRow* a, const RoadStageRow* b) {
            // The id settles equal sorts, so the order doesn't hang on the table's. Stages (sort
            // 2, id 5), (sort 1, id 9) and (sort 2, id 4) come out as ids 9, 4, 5.
            return std::tie(a->sort, a->id) < std::tie(b->sort, b->id);
        });
    }
    return grouped;
}

std::vector<int> ChengXianModel::getTasks(int stageId) {
    const RoadStageRow* stage = stageRow(stageId);
    return stage ? stage->tasks : std::vector<int>{};
}

// The pointer leads into _tasks. It dies when setGetData clears the map or setRemoveTask erases
// the entry, so use it at once and don't keep it.
const RoadTask* ChengXianModel::getTaskInfo(int taskId) const {
    const auto found = _tasks.find(taskId);
    return found == _tasks.end() ? nullptr : &found->second;
}

bool ChengXianModel::isFinished(int taskId) const {
    const RoadTask* task = getTaskInfo(taskId);
    return task && *task->finish;
}

int ChengXianModel::getTaskShowInfo(int stageId) const {
    const std::vector<int> tasks = getTasks(stageId);
    for (const int taskId : tasks) {
        if (const RoadTask* task = getTaskInfo(taskId); task && *task->complete) return taskId;
    }
    return tasks.empty() ? 0 : tasks.front();
}

// The two flags may come from different tasks: one task complete and another finished sets both.
// isOpenGong is stricter and wants both on the same task.
ChengXianModel::TaskState ChengXianModel::getTaskCompeInFo(int stageId) const {
    TaskState state;
    for (const int taskId : getTasks(stageId)) {
        const RoadTask* task = getTaskInfo(taskId);
        if (!task) continue;
        state.complete = state.complete || *task->complete;
        state.finished = state.finished || *task->finish;
    }
    return state;
}

// The first stage in order without a finished task, or the last stage once all have one. Null
// means that the type has no stages. A stage with no tasks counts as unfinished, so the walk stops
// there.
const RoadStageRow* ChengXianModel::currentStage(int type) const {
    const auto grouped = getCxzlCfg();
    const auto found = grouped.find(type);
    if (found == grouped.end() || found->second.empty()) return nullptr;
    for (const RoadStageRow* stage : found->second) {
        if (std::ranges::none_of(stage->tasks, [this](int taskId) { return isFinished(taskId); })) return stage;
    }
    return found->second.back();
}

int ChengXianModel::getTurnIndex(int stageId) const {
    const RoadStageRow* stage = stageRow(stageId);
    const RoadStageRow* current = stage ? currentStage(stage->type) : nullptr;
    return current ? current->sort : 0;
}

bool ChengXianModel::isActivity(const std::vector<int>& tasks, int stageId) const {
    const RoadStageRow* stage = stageRow(stageId);
    // The bounds are the values of RoadType, 1 to 3.
    if (!stage || stage->type < 1 || stage->type > 3) return false;
    const bool claimed = std::ranges::any_of(tasks, [this](int taskId) {
        const RoadTask* task = getTaskInfo(taskId);
        return task && *task->complete && *task->finish;
    });
    // A gap in the road holds back what lies after it. With sorts 1, 2, 3 and finished tasks on 1
    // and 3, the current stage is 2, so stage 3 isn't active although isOpenGong may say it is
    // unlocked.
    return claimed && stage->sort <= getTurnIndex(stageId);
}

bool ChengXianModel::isOpenGong(int stageId) const {
    return std::ranges::any_of(getTasks(stageId), [this](int taskId) {
        const RoadTask* task = getTaskInfo(taskId);
        return task && *task->complete && *task->finish;
    });
}

bool ChengXianModel::isOpen(const UniqueSkillRow& skill) const {
    for (int layer = 1; layer <= kUniqueSkillLayers; ++layer) {
        const RoadStageRow* stage = getCxConfId(skill.id, layer);
        if (stage && isOpenGong(stage->id)) return true;
    }
    return false;
}

std::optional<SkillLayer> ChengXianModel::layerOf(const RoadStageRow& stage) const {
    // Any sex other than male reads activeWG2.
    return sex() == RoleModel::male ? stage.activeWG1 : stage.activeWG2;
}

std::optional<int> ChengXianModel::getDwmgId(int stageId) const {
    const RoadStageRow* stage = stageRow(stageId);
    const std::optional<SkillLayer> layer = stage ? layerOf(*stage) : std::nullopt;
    if (!layer) return std::nullopt;
    return layer->skillId;
}

const RoadStageRow* ChengXianModel::getCxConfId(int skillId, int layer) const {
    const SkillLayer wanted{skillId, layer};
    return config<RoadStageRow>().findIf(
        [this, wanted](const RoadStageRow& stage) { return layerOf(stage) == wanted; });
}

int ChengXianModel::getJumpIndex(int stageId) const {
    const std::optional<int> skillId = getDwmgId(stageId);
    const UniqueSkillRow* skill = skillId ? getDwmcfg(*skillId) : nullptr;
    // The order serves as the row's place counted from 1, which needs the listed orders of a sex
    // to run without gaps. Order 3 opens row 3; an unlisted or unknown skill opens row 1.
    return skill && skill->order > 0 ? skill->order : 1;
}

// Differs from currentStage once every stage has a finished task: this returns to place 0, while
// that one stays on the last stage.
int ChengXianModel::getNewIndex(int type) const {
    const auto grouped = getCxzlCfg();
    const auto found = grouped.find(type);
    if (found == grouped.end()) return 0;
    for (std::size_t place = 0; place < found->second.size(); ++place) {
        const auto& tasks = found->second[place]->tasks;
        if (std::ranges::none_of(tasks, [this](int taskId) { return isFinished(taskId); })) {
            return static_cast<int>(place);
        }
    }
    return 0;
}

std::optional<ChengXianModel::LayerText> ChengXianModel::getDwmgDes(int stageId) const {
    const RoadStageRow* stage = stageRow(stageId);
    const std::optional<SkillLayer> layer = stage ? layerOf(*stage) : std::nullopt;
    const UniqueSkillRow* skill = layer ? getDwmcfg(layer->skillId) : nullptr;
    if (!skill || layer->layer < 1 || layer->layer > kUniqueSkillLayers) return std::nullopt;
    // Qualities and layers count from 1 and the arrays from 0. Quality 0 is raised to 1 and reads
    // place 0; layer 2 reads skillDesc place 1. The quality is clamped, but a layer out of range
    // gives no text at all.
    const int quality = std::clamp(model<RoleModel>().getRoleQuality(), 1, kLeaderQualities);
    const SkillRow* spirit = skillRow(skill->spiritSkill[static_cast<std::size_t>(quality - 1)]);
    return LayerText{spirit ? spirit->name : std::string(), getNumberChineseStr(layer->layer),
                     skill->skillDesc[static_cast<std::size_t>(layer->layer - 1)]};
}

// Follows skill in use, ultimate, theurgy row; a break at any link gives an empty name.
std::string ChengXianModel::getGuildReport() const {
    const std::optional<int> used = getUseGondId();
    const UniqueSkillRow* skill = used ? getDwmcfg(*used) : nullptr;
    const TheurgyRow* theurgy = skill ? theurgyRow(skill->superSkillId) : nullptr;
    return theurgy ? theurgy->guide_report : std::string();
}

// The last listed skill of which a layer is claimed; once the skill in use has shown an unlocked layer, it stays.
std::optional<RoadSkill> ChengXianModel::leaderRoadSkill() const {
    const UniqueSkillRow* chosen = nullptr;
    int layerShown = 0;
    for (const UniqueSkillRow* skill : getDmwgCfg()) {
        for (int layer = 1; layer <= kUniqueSkillLayers; ++layer) {
            const RoadStageRow* stage = getCxConfId(skill->id, layer);
            if (!stage) continue;
            if (isActivity(stage->tasks, stage->id)) chosen = skill;
            // Layers are walked upwards, so a higher unlocked layer overwrites a lower one: with 1
            // and 2 unlocked, 2 remains.
            if (isOpenGong(stage->id)) layerShown = layer;
        }
        if (layerShown > 0 && isGongUse(skill->id)) break;
    }
    if (!chosen) return std::nullopt;
    const int quality = std::clamp(model<RoleModel>().getRoleQuality(), 1, kLeaderQualities);
    const int layer = std::clamp(layerShown, 1, kUniqueSkillLayers);
    return RoadSkill{.spiritSkill = chosen->spiritSkill[static_cast<std::size_t>(quality - 1)],
                     .simpleDesc = chosen->simpleDesc,
                     .skillCompleteDesc = chosen->skillCompleteDesc[static_cast<std::size_t>(layer - 1)]};
}

void ChengXianModel::setGetData(const M_CXZL::RoadData& reply) {
    _ultimateNum = reply.ultimateNum;
    _activeWGId = static_cast<int>(*reply.activeWGId);
    // Replaces the value read above when the reply has no skill, so that "none in use" stays
    // distinct from "not loaded yet".
    if (!reply.activeWGId.has()) _activeWGId = -1;
    // Cleared so that tasks absent from the new reply don't linger. The event comes last, when all
    // the state is in place.
    _tasks.clear();
    for (const RoadTask& task : *reply.dataList) _tasks[task.taskId] = task;
    EVENT_ROAD_LOADED.fire();
}

void ChengXianModel::setOnReqReward(int stageId, const M_CXZL::RewardReply& reply) {
    if (reply.activeWGId.has()) _activeWGId = static_cast<int>(*reply.activeWGId);
    const RoadStageRow* stage = stageRow(stageId);
    // Adds to the total, whereas setGetData replaces it, so this must run once for a granted
    // claim. Only theurgy stages add qishi.
    if (stage && stage->type == static_cast<int>(RoadType::theurgy)) _ultimateNum += stage->rewardQS;
    // Marks the claimed task alone, which is what lets currentStage move on. A task not held is
    // left out rather than created.
    if (const auto found = _tasks.find(*reply.taskId); found != _tasks.end()) found->second.finish = true;
}

void ChengXianModel::setRemoveTask(const std::vector<RoadTask>& gone) {
    for (const RoadTask& task : gone) _tasks.erase(task.taskId);
    EVENT_REMOVE_TASK.fire();
}

void ChengXianModel::announceSwitch() {
    EVENT_CHANGE_GONG.fire();
    // The lineup has an event of its own, so its listeners need not know this model.
    lineupHooks().EVENT_CHANGE_GONG.fire();
}

}  // namespace cloudstep
