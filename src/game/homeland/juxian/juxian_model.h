// The mercenary hall as the client sees it: which disciple stands in each of the six buildings and whether it is tired,
// the manor skill of every copy that has one of its own (adopted, offered, how often refined), the hall tasks and the
// saved dispatch plan. It answers the building screens, the homeland map, the disciple lists and the hall's windows.
#pragma once

#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "game/homeland/juxian/juxian_config.h"
#include "game/homeland/juxian/juxian_const.h"
#include "pb/mercenary.h"
#include "runtime/model_base.h"

namespace cloudstep {

using JuXianBuilding = M_Mercenary::Building;
using JuXianDiscSkill = M_Mercenary::DiscSkill;
using JuXianTask = M_Mercenary::Task;
using JuXianPlan = M_Mercenary::Dispatch;

struct JuXianSkillChange {
    bool isSuccinct = false;
};

// One entry of the catalogue and of the picker: an owned copy, or a disciple the player lacks.
struct JuXianEntry {
    bool isHave = false;
    GoodsId discipleId;
    ItemId discItemId;  // none for a disciple not owned
    bool dispatch = false;
    int level = 1;
    std::int64_t manorSkill = 0;
    int speciality = 0;
    std::optional<int> quality;  // only a disciple not owned carries it
};

// The order of the catalogue: owned, dispatched, higher level, lower quality where both carry one, lower id; the item
// id last, so that the order is total.
bool catalogueBefore(const JuXianEntry& a, const JuXianEntry& b);
// The order of the picker: owned, higher level, higher id, then the item id.
bool pickerBefore(const JuXianEntry& a, const JuXianEntry& b);
// The bonus of a skill as the player reads it: its template with the percentage, "12.5%".
std::string skillBonusText(const MercenarySkillRow& skill);
// The part of the fatigue day still to run, in (0, 100].
double fatigueDayLeft(std::optional<std::int64_t> lastResetTime, std::int64_t now, std::int64_t midnight);

class JuXianModel : public ModelBase {
public:
    Event<> EVENT_UPDATA;
    Event<> EVENT_UPDATA_DISPATCH;
    Event<JuXianSkillChange> EVENT_UPDATA_JUXIAN_SKILL;
    Event<> EVENT_UPDATA_TASK;

    void init();

    // Replies.
    void setMercenaryData(const M_Mercenary::MercenaryData& data);
    void setDispatch(const std::vector<JuXianPlan>& sent);
    void setOnChangeDisc(ItemId discItemId, int speciality);
    void setSuccinct(ItemId discItemId, std::int64_t newSkillId);
    void setChangeSkillId(ItemId discItemId);
    // Nothing clears every building.
    void setclearTired(std::optional<int> speciality);
    void setUpDataTask(const std::vector<JuXianTask>& tasks);
    void setAcceptTask(std::int64_t taskId);
    void setGiveupTask(std::int64_t taskId);
    void setGetReward(std::int64_t taskId);
    void setOnData(const JuXianTask& step);
    void setSaveDispath(const std::vector<JuXianPlan>& plan);

    // Buildings.
    const JuXianBuilding* getDispatchData(int speciality) const;
    const JuXianBuilding* getBuildInfo(int speciality) const { return getDispatchData(speciality); }
    std::optional<int> getFlag(int speciality) const;
    bool isPnlIConFlag() const;
    bool isInDispatch(ItemId discItemId) const;
    bool isCanResycle(ItemId discItemId) const;
    double getFlagPercent() const;

    // Skills.
    std::int64_t getDiscipleMonrSkill(ItemId discItemId, GoodsId goodsId) const;
    int getSkillLevel(ItemId discItemId, GoodsId discipleId) const;
    static const MercenarySkillRow* getSkillConf(std::int64_t skillId);
    std::optional<std::int64_t> getSkillId(ItemId discItemId) const;
    static std::optional<std::int64_t> getProviewManorskill(std::int64_t skillId);
    const MercenaryConfRow* confOf(GoodsId discipleId) const;

    // The catalogue and the picker.
    std::vector<JuXianEntry> getDisConf() const;
    std::vector<JuXianEntry> getDiscipleList(int speciality) const;
    void setSaveGood(ItemId discItemId);
    void setClearGood() { _excluded.reset(); }
    void setCancelGood(ItemId discItemId);

    // Tasks.
    const std::vector<JuXianTask>& getTaskList();
    bool isPnlIconTask() const;
    static int getTaskQuqlity(std::int64_t taskId);
    static int taskRank(const JuXianTask& task);

    // The plan.
    const JuXianPlan* getSaveDiscipleData(int speciality) const;
    bool isSavePlan(const std::vector<JuXianPlan>& rows) const;

    static GoodsAmount getTiredCost();
    static GoodsAmount getSkillConsum();
    static std::vector<std::int64_t> getFreshConsum();
    static std::int64_t getAccectNumberId();

private:
    const JuXianDiscSkill* skillRecordOf(ItemId discItemId) const;
    std::int64_t getFirstMonrSkill(GoodsId discipleId) const;
    void indexConf();

    std::optional<std::vector<JuXianBuilding>> _building;
    std::optional<std::vector<JuXianDiscSkill>> _discSkill;
    std::optional<std::vector<JuXianTask>> _taskList;
    std::optional<std::vector<JuXianPlan>> _dispathList;
    std::optional<std::int64_t> _lastResetTime;
    std::vector<const MercenaryConfRow*> _conf;
    std::optional<std::vector<ItemId>> _excluded;
};

}  // namespace cloudstep
