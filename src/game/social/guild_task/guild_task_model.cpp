/*
 * Keeps the alliance's hall tasks and works out which reward boxes they have reached. The server's
 * replies enter through the setOnReq methods, which store first and then fire events, so listeners
 * read the new state. The getters give empty values until a task list has come. hasClaimableBox
 * joins the two halves: it runs taskBoxes over the player's own hall and leaves out the boxes
 * already claimed.
 */
#include "game/social/guild_task/guild_task_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/base/task_config.h"
#include "game/social/guild/guild_const.h"
#include "runtime/text_format.h"

namespace cloudstep {

double hallProgress(const M_Guild::TaskProgress& progress) {
    // Guards the division; a task without a target counts as no progress.
    if (progress.targetNum <= 0) return 0;
    const double percent = static_cast<double>(progress.num) * 100 / static_cast<double>(progress.targetNum);
    return std::clamp(percent, 0.0, 100.0);
}

std::vector<TaskBox> taskBoxes(const GuildTaskRow& row, const M_Guild::TaskProgress& progress) {
    std::vector<TaskBox> boxes;
    const std::int64_t target = std::max<std::int64_t>(0, progress.targetNum);
    for (int index = 1; index <= kTaskBoxes; ++index) {
        const std::optional<std::int64_t>& prog = row.prog[static_cast<size_t>(index - 1)];
        // A missing threshold leaves a gap, so a box must be known by its `index` and not by its
        // place in the result.
        if (!prog) continue;
        // In whole numbers: the threshold is prog / 100 percent, the progress num / target x 100 percent.
        const bool reached = target > 0 ? *prog * target <= progress.num * 10000 : *prog <= 0;
        boxes.push_back({.index = index,
                         .percent = std::clamp(static_cast<double>(*prog) / 100, 0.0, 100.0),
                         .label = (target * *prog + 9999) / 10000,
                         .reached = reached});
    }
    return boxes;
}

std::int64_t allianceExpOf(double percent) {
    // The small amount taken off keeps floating-point noise just above a whole number from being
    // rounded up to the next one.
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(kExpPerPercent) * percent - 1e-9));
}

std::string boxImage(int index, BoxLook look) {
    // One look for box 1, one for boxes 2 and 3, one for 4 and 5; each unreached, reached and claimed.
    static constexpr std::array<std::array<int, 3>, 3> pictures{{{10, 12, 11}, {7, 9, 8}, {4, 6, 5}}};
    // The kind picks the row and the look's value the column: box 3 with look 1 takes picture 9,
    // and the name is padded to baoxiang_0009.png.
    const size_t kind = index <= 1 ? 0 : index <= 3 ? 1 : 2;
    const int number = pictures[kind][static_cast<size_t>(look)];
    return fmt::format("res/csbimages/common/treasure/baoxiang_{:04}.png", number);
}

std::string hallName(int hall) {
    return GuildConst::branchName(hall);
}

std::string taskDes(std::int64_t condId, const std::string& filler) {
    const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(condId));
    return condition ? replaceText(condition->desc, "%s", filler) : std::string();
}

void GuildTaskModel::setOnReqGuildTasks(const M_Guild::GuildTasks& reply) {
    _tasks = reply;
    EVENT_GUILD_TASK.fire();
}

void GuildTaskModel::setOnReqMemberTaskProg(const M_Guild::MemberTaskList& reply) {
    _details = *reply.list;
    // Highest taskNum first; members with equal numbers stay in the order of the reply.
    std::ranges::stable_sort(_details, std::greater<>(), [](const MemberTaskProg& m) { return *m.taskNum; });
    EVENT_TASK_DETAIL.fire();
}

void GuildTaskModel::setOnReqTaskReward(int box) {
    // Marks the box in the stored list without asking for the tasks again. The check keeps a box
    // from being entered twice.
    if (_tasks && !isGetTaskReward(box)) _tasks->getRewards.push_back(box);
    EVENT_TASK_REWARD.fire(box);
    EVENT_GUILD_TASK.fire();
}

void GuildTaskModel::clear() {
    _tasks.reset();
    _details.clear();
    // Fired after both are emptied, so listeners such as the red dot see no claimable box.
    EVENT_GUILD_TASK.fire();
}

std::vector<HallTask> GuildTaskModel::getGuildTaskList() const {
    return _tasks ? *_tasks->taskList : std::vector<HallTask>{};
}

// Halls count from 1 in the order of the list. The pointer leads into the stored reply, so it must
// not be kept past the next reply or clear.
const HallTask* GuildTaskModel::getGuildTask(int hall) const {
    if (!_tasks || hall < 1 || hall > std::ssize(*_tasks->taskList)) return nullptr;
    return &(*_tasks->taskList)[static_cast<size_t>(hall - 1)];
}

double GuildTaskModel::getTaskTotalProg() const {
    return _tasks ? std::clamp<double>(_tasks->taskTotalProg, 0, 100) : 0;
}

bool GuildTaskModel::isGetTaskReward(int box) const {
    return _tasks && std::ranges::count(*_tasks->getRewards, box) > 0;
}

int GuildTaskModel::getMyBranch() const {
    // 0 is no hall, so getGuildTask answers null for it and hasClaimableBox gives false.
    return _tasks ? static_cast<int>(*_tasks->myBranch) : 0;
}

bool GuildTaskModel::hasClaimableBox() const {
    const HallTask* task = getGuildTask(getMyBranch());
    const GuildTaskRow* row = task ? getTaskConf(task->taskId) : nullptr;
    if (!row) return false;
    return std::ranges::any_of(taskBoxes(*row, task->progress),
                               [this](const TaskBox& box) { return box.reached && !isGetTaskReward(box.index); });
}

const GuildTaskRow* GuildTaskModel::getTaskConf(std::int64_t taskId) {
    return config<GuildTaskRow>().find(static_cast<int>(taskId));
}

std::string GuildTaskModel::getTaskName(std::int64_t taskId) {
    const GuildTaskRow* row = getTaskConf(taskId);
    return row ? row->taskName : std::string();
}

GoodsAmounts GuildTaskModel::getTaskBoxReward(int box, std::int64_t level) {
    const GuildTaskRewardRow* row = config<GuildTaskRewardRow>().find(static_cast<int>(level));
    // A level without a row and a box outside 1 to kTaskBoxes both give no reward, so the array is
    // not read out of range.
    if (!row || box < 1 || box > kTaskBoxes) return {};
    return row->taskReward[static_cast<size_t>(box - 1)];
}

}  // namespace cloudstep
