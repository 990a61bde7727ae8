// The road to immortality: the leader's stages, the theurgy's first qishi and the unique skill in use, and every
// question that the road's screens and the lineup ask about them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/chengxian_config.h"
#include "game/base/unit_config.h"
#include "game/roster/chengxian/road_config.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "pb/cxzl.h"
#include "runtime/model_base.h"

namespace cloudstep {

using RoadTask = M_Task::TaskRecord;

class ChengXianModel : public ModelBase {
public:
    // The unique skill in use was switched.
    Event<> EVENT_CHANGE_GONG;
    // A stage's reward was claimed.
    Event<> EVENT_GET_REWARD;
    // Road tasks were removed.
    Event<> EVENT_REMOVE_TASK;
    // The road has been loaded, and with it the unique skill in use, which gives the leader a figure.
    Event<> EVENT_ROAD_LOADED;

    // As the server sent it: absent before the first load, -1 when none is in use.
    std::optional<int> getActiveWgid() const { return _activeWGId; }
    // The one in use for the other features' figures, or 0: none, or one that no row describes.
    int getFigureSkill() const;
    // The one in use, else the default of the role's sex.
    std::optional<int> getUseGondId() const;
    std::int64_t getUltimateNum() const { return _ultimateNum; }

    static const UniqueSkillRow* getDwmcfg(int skillId);
    // The listed skills of the role's sex, by their order.
    std::vector<const UniqueSkillRow*> getDmwgCfg() const;
    // The stages by type, each in its order.
    std::map<int, std::vector<const RoadStageRow*>> getCxzlCfg() const;
    static std::vector<int> getTasks(int stageId);
    const RoadTask* getTaskInfo(int taskId) const;
    // The first of its tasks that is complete, else the first; 0 for a stage without tasks.
    int getTaskShowInfo(int stageId) const;
    struct TaskState {
        bool complete = false;  // Some task of the stage is.
        bool finished = false;  // Some task of the stage is.
    };
    TaskState getTaskCompeInFo(int stageId) const;
    // The sort of the current stage of that stage's type.
    int getTurnIndex(int stageId) const;
    // Claimed: judged on those tasks, and not beyond the current stage of its type.
    bool isActivity(const std::vector<int>& tasks, int stageId) const;
    // Some task of the stage is complete and finished: the layer is unlocked.
    bool isOpenGong(int stageId) const;
    bool isOpen(const UniqueSkillRow& skill) const;
    bool isGongUse(int skillId) const { return _activeWGId && *_activeWGId == skillId; }
    // The unique skill of a layer stage, for the role's sex.
    std::optional<int> getDwmgId(int stageId) const;
    std::optional<SkillLayer> layerOf(const RoadStageRow& stage) const;
    // The stage that unlocks that layer for the role's sex.
    const RoadStageRow* getCxConfId(int skillId, int layer) const;
    int getJumpIndex(int stageId) const;
    // The 0-based place of the type's first stage that has no finished task; 0 when all have one.
    int getNewIndex(int type) const;
    struct LayerText {
        std::string spiritName;
        std::string numeral;
        std::string text;
    };
    std::optional<LayerText> getDwmgDes(int stageId) const;

    static const SkillRow* skillRow(int skillId) { return config<SkillRow>().find(skillId); }
    static const TheurgyRow* theurgyRow(int ultimateId) { return config<TheurgyRow>().find(ultimateId); }
    // The guided demonstration of the ultimate of the skill in use; empty when there is none.
    std::string getGuildReport() const;
    // The unique skill that the leader shows in the lineup details.
    std::optional<RoadSkill> leaderRoadSkill() const;

    // Written by the controller only. The last two fire their events through announce*.
    void setGetData(const M_CXZL::RoadData& reply);
    void setOnReplaceXF(int skillId) { _activeWGId = skillId; }
    void setOnReqReward(int stageId, const M_CXZL::RewardReply& reply);
    void setRemoveTask(const std::vector<RoadTask>& gone);
    void announceSwitch();
    void announceReward() { EVENT_GET_REWARD.fire(); }

private:
    const RoadStageRow* currentStage(int type) const;
    bool isFinished(int taskId) const;

    std::int64_t _ultimateNum = 0;
    std::optional<int> _activeWGId;
    std::map<std::int64_t, RoadTask> _tasks;
};

}  // namespace cloudstep
