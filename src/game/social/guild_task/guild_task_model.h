// The alliance's hall tasks as the server last told them: each hall's task and progress, the alliance's total, the
// boxes the player has claimed, and the member progress of one hall; with the rules of the boxes along a task's bar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/social/guild_task/guild_task_config.h"
#include "pb/guild_task.h"
#include "runtime/model_base.h"

namespace cloudstep {

using HallTask = M_Guild::HallTask;
using MemberTaskProg = M_Guild::MemberTaskProg;

// Alliance experience per percent of the total progress.
inline constexpr std::int64_t kExpPerPercent = 200;

// A box along a hall task's bar: where it stands (percent of the bar), the completions it needs, and whether the
// hall's progress has come to it.
struct TaskBox {
    int index = 0;  // 1 to 5
    double percent = 0;
    std::int64_t label = 0;
    bool reached = false;
};

enum class BoxLook { unreached, reached, claimed };

// The hall's progress in percent, 0 to 100; a target of 0 reads as 0.
double hallProgress(const M_Guild::TaskProgress& progress);
// The boxes of the task's row, those whose threshold the row gives, in order.
std::vector<TaskBox> taskBoxes(const GuildTaskRow& row, const M_Guild::TaskProgress& progress);
// The alliance experience that a total progress of `percent` earns, rounded up.
std::int64_t allianceExpOf(double percent);
// The picture of box `index` in that state.
std::string boxImage(int index, BoxLook look);
std::string hallName(int hall);
// The condition's text with `filler` in its slot; nothing for a condition the tables lack.
std::string taskDes(std::int64_t condId, const std::string& filler);

class GuildTaskModel : public ModelBase {
public:
    // A task reply was stored; the red-dot rules follow it.
    Event<> EVENT_GUILD_TASK;
    Event<> EVENT_TASK_DETAIL;
    // The box of that number was claimed.
    Event<int> EVENT_TASK_REWARD;

    void setOnReqGuildTasks(const M_Guild::GuildTasks& reply);
    // Kept highest `taskNum` first; equals keep the server's order.
    void setOnReqMemberTaskProg(const M_Guild::MemberTaskList& reply);
    void setOnReqTaskReward(int box);
    // The player left the alliance: what was known of its tasks goes.
    void clear();

    bool hasTasks() const { return _tasks.has_value(); }
    // The halls' tasks in hall order; empty before the first reply.
    std::vector<HallTask> getGuildTaskList() const;
    // Of hall 1 to 4; none for a hall the reply lacks.
    const HallTask* getGuildTask(int hall) const;
    double getTaskTotalProg() const;
    bool isGetTaskReward(int box) const;
    int getMyBranch() const;
    const std::vector<MemberTaskProg>& getTaskDetailList() const { return _details; }
    // Whether a box of the player's own hall is reached and not claimed.
    bool hasClaimableBox() const;

    static const GuildTaskRow* getTaskConf(std::int64_t taskId);
    static std::string getTaskName(std::int64_t taskId);
    // The rewards of box `box` for an alliance of `level`.
    static GoodsAmounts getTaskBoxReward(int box, std::int64_t level);

private:
    std::optional<M_Guild::GuildTasks> _tasks;
    std::vector<MemberTaskProg> _details;
};

}  // namespace cloudstep
