// The camp debate's day: the two camps and their shares, the player's camp, the tasks of that camp with their
// progress, tomorrow's reward and yesterday's outcome. It answers the trials hub, the debate window and its badge.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "pb/txld.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct LdImageRow;

// A debate task as the windows show it: `sort` 2 for a camp's main task, which comes after the others.
struct LunDaoTask {
    M_TXLD::Task record;
    int sort = 1;

    std::int64_t taskId() const { return record.taskId.orElse(0); }
    int condId() const { return static_cast<int>(record.condId.orElse(0)); }
    bool complete() const { return record.complete.orElse(false); }
    bool finish() const { return record.finish.orElse(false); }
};

class LunDaoModel : public ModelBase {
public:
    Event<> EVENT_LUNDAO_UPDATA;

    void setData(const M_TXLD::DayData& data);
    void setJoincamps(const M_TXLD::JoinReply& reply, int camp);
    // The task is marked taken; gives the rewards of its condition that the claim paid, empty when it is not listed.
    GoodsAmounts setOnReqTaskRewards(std::int64_t taskId);
    // Every record of the push goes to the task of its id.
    void setOnSynData(const M_TXLD::Tasks& push);
    void setOnReqLastDayReward();

    // Absent, not empty, when the day's data holds no tasks: the debate has ended.
    const std::optional<std::vector<LunDaoTask>>& getTaskList() const { return _tasks; }
    static std::optional<int> getTaskType(int condId);
    bool isGetReward(std::int64_t taskId) const;
    // In whole percent, rounded up; 0 without data.
    int getLeftRatio() const;
    std::optional<int> getRoleCamps() const { return _camp; }
    std::optional<std::int64_t> getLeftTaskId() const { return mainTaskOf(_data.leftTaskIds.orElse({})); }
    std::optional<std::int64_t> getRightTaskId() const { return mainTaskOf(_data.rightTaskIds.orElse({})); }
    // The first reward of the task's condition.
    static GoodsAmounts getShowReward(std::optional<std::int64_t> taskId);
    std::optional<GoodsId> getLDisciple() const;
    std::optional<GoodsId> getRDisciple() const;
    std::string getLdesc() const;
    std::string getRdesc() const;
    std::optional<GoodsAmount> getTomorReward() const { return amountOf(_data.taskReward); }
    std::optional<GoodsAmount> getYesReward() const;
    std::optional<GoodsAmount> getWinReward() const;
    bool getLastComplete() const;
    bool getLastIsWinner() const;
    bool isGetYesReward() const;

private:
    static std::optional<std::int64_t> mainTaskOf(const std::vector<std::int64_t>& ids);
    static std::optional<GoodsAmount> amountOf(const Field<Goods>& goods);
    const LdImageRow* image() const;
    void takeTasks(const std::vector<M_TXLD::Task>& records);
    void sortTasks();

    M_TXLD::DayData _data;
    std::optional<std::vector<LunDaoTask>> _tasks;
    std::optional<int> _camp;
    bool _received = false;
};

}  // namespace cloudstep
