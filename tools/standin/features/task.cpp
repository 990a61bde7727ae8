// Tasks of every type, worked out from counters, and the day's points with their boxes.
#include "standin/features/task.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/base/task_config.h"
#include "pb/errors/task.h"
#include "pb/task.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Counters go by name and are shared by all tasks whose condition names them; claims go by task
// id. A counter never touched reads as 0.
struct Progress {
    std::map<std::string, std::int64_t> counters;
    std::set<int> claimed;
};

// `ever` is kept for good, while `daily` and `points` belong to the day number in `day` and are
// replaced together when that is no longer today.
struct TaskState {
    Progress ever;
    Progress daily;
    M_Task::DailyData points;
    std::int64_t day = 0;
};

// The hooks are held once for all players and are handed the player at each call.
struct CountHooks {
    std::vector<std::pair<std::function<void(Player&)>, Counted>> all;
};

struct ListHooks {
    std::vector<std::pair<TaskType, std::function<void(Player&, M_Task::TaskList&)>>> all;
};

struct ClaimHooks {
    std::vector<std::pair<TaskType, std::function<void(Player&, const TaskConditionRow&)>>> all;
};

M_Task::TaskList listOfTask(Player& player, TaskType type);

// The first look at the tasks on a new day starts the daily ones afresh.
TaskState& stateOfTask(Player& player) {
    TaskState& state = player.state<TaskState>();
    if (state.day == today()) return state;
    // The day is set before the lists are built, because `listOfTask` comes back here through
    // `progressOfTask`. With the old day still in place, that call would start the day afresh
    // again without end.
    state.day = today();
    state.daily = {};
    state.points = {.dailyPoint = 0};
    player.push(M_Task::onSynTasks, listOfTask(player, TaskType::MRRW));
    player.push(M_Task::onSynDailyData, state.points);
    return state;
}

// Daily tasks and the salary tasks of the day's period count today's deeds.
Progress& progressOfTask(Player& player, const TaskRow& task) {
    const bool daily = task.category == TaskType::MRRW || task.category == TaskType::DMFL;
    // Both ways go through `stateOfTask`, so a new day is noticed before any progress is read.
    return daily ? stateOfTask(player).daily : stateOfTask(player).ever;
}

const TaskConditionRow& conditionOfTask(const TaskRow& task) {
    return config<TaskConditionRow>().at(task.condId);
}

M_Task::TaskRecord recordOfTask(Player& player, const TaskRow& task) {
    Progress& progress = progressOfTask(player, task);
    const TaskConditionRow& condition = conditionOfTask(task);
    const std::int64_t target = condition.param1.value_or(1);
    // The count is capped at the target, so that equality is enough to tell completion below. With
    // a target of 5, a counter at 7 shows 5 of 5 and one at 3 shows 3 of 5. A condition without
    // `param1` is met by a single deed.
    const std::int64_t count = std::min(target, progress.counters[condition.counter]);
    // A salary task has nothing to claim: it is done when it is complete.
    const bool claimed = progress.claimed.contains(task.id) || (task.category == TaskType::DMFL && count == target);
    return {.taskId = task.id,
            .condId = task.condId,
            .complete = count == target,
            .finish = claimed,
            .progress = M_Task::Progress{.num = count, .targetNum = target}};
}

// Chains are stored backwards, each task naming the one before it, so the next link has to be
// searched for. Null means that the task ends its chain or stands alone.
const TaskRow* successorOf(const TaskRow& task) {
    return config<TaskRow>().findIf([&task](const TaskRow& other) { return other.after == task.id; });
}

bool inLevels(Player& player, const TaskRow& task) {
    const int level = levelOf(player);
    // A task without a `maxLv` has no upper limit.
    return level >= task.minLv && (!task.maxLv || level <= task.maxLv);
}

// Of a chain, only the link that the role has come to; of a daily task, only at its levels.
bool isOffered(Player& player, const TaskRow& task) {
    if (!inLevels(player, task)) return false;
    const std::set<int>& claimed = progressOfTask(player, task).claimed;
    if (task.after && !claimed.contains(task.after)) return false;
    // A claimed task gives way to its successor, but the last of a chain stays listed as finished.
    // Of A, B and C, only A is offered at first, only B once A is claimed, and C still after all
    // three are claimed.
    return !claimed.contains(task.id) || !successorOf(task);
}

bool isClaimable(Player& player, const TaskRow& task) {
    const M_Task::TaskRecord record = recordOfTask(player, task);
    // A complete salary task is already finished in its record, so it never becomes claimable.
    return isOffered(player, task) && record.complete && !record.finish;
}

M_Task::TaskList listOfTask(Player& player, TaskType type) {
    M_Task::TaskList tasks{.category = type};
    for (const TaskRow& task : config<TaskRow>()) {
        if (task.category == type && isOffered(player, task)) tasks.list.push_back(recordOfTask(player, task));
    }
    if (type == TaskType::MRRW) tasks.dailyData = stateOfTask(player).points;
    for (const auto& [hooked, hook] : service<ListHooks>().all) {
        // Hooks come last, so that they find the list filled and can add to it or change it.
        if (hooked == type) hook(player, tasks);
    }
    return tasks;
}

void countedAsTheyStand(Player& player) {
    for (const auto& [hook, kind] : service<CountHooks>().all) {
        if (kind == Counted::AsTheyStand) hook(player);
    }
}

void announceTask(Player& player, const std::string& counter) {
    // A role being made is told nothing, as it reads the lists when it enters the game.
    if (player.hearsPushes()) {
        // Changes are gathered by category, so that each category touched goes out in one push,
        // with all its tasks that use this counter.
        std::map<TaskType, M_Task::TaskList> changes;
        for (const TaskRow& task : config<TaskRow>()) {
            if (conditionOfTask(task).counter != counter || !isOffered(player, task)) continue;
            changes[task.category].category = task.category;
            changes[task.category].list.push_back(recordOfTask(player, task));
        }
        for (const auto& [type, change] : changes) player.push(M_Task::onSynTasks, change);
    }
    // When the hooks that only read the standing counters are put off to the end of a seed, they
    // are skipped below; those that count each rise still run now.
    const bool putOff = player.afterTheSeed(&countedAsTheyStand);
    for (const auto& [hook, kind] : service<CountHooks>().all) {
        if (!putOff || kind == Counted::EachRise) hook(player);
    }
}

// Expects at least one task, all of one category and already found claimable; nothing is checked
// here. The reply gives each task's successor if it has one, else the task itself, now finished.
M_Task::RewardReply claimTasks(Player& player, const std::vector<const TaskRow*>& tasks) {
    const TaskType type = tasks.front()->category;
    M_Task::RewardReply reply{.category = type, .lastCondId = tasks.back()->condId};
    M_Task::TaskList gone{.category = type};
    GoodsAmounts rewards;
    for (const TaskRow* task : tasks) {
        const TaskConditionRow& condition = conditionOfTask(*task);
        // The claim is entered before the records are made, so that they show the task as finished
        // and the successor as it now stands.
        progressOfTask(player, *task).claimed.insert(task->id);
        stateOfTask(player).points.dailyPoint += condition.dailyPoint;
        rewards.insert(rewards.end(), condition.reward.begin(), condition.reward.end());
        const TaskRow* successor = successorOf(*task);
        // A task that has a successor leaves the client's list, and `onDelTasks` names it; the
        // last of a chain stays.
        if (successor) gone.list.push_back(recordOfTask(player, *task));
        reply.list.push_back(recordOfTask(player, successor ? *successor : *task));
    }
    if (!gone.list.empty()) player.push(M_Task::onDelTasks, gone);
    if (type == TaskType::MRRW) player.push(M_Task::onSynDailyData, stateOfTask(player).points);
    // The rewards of all the tasks are merged and given in one grant.
    if (!rewards.empty()) reply.goodsList = grant(player, mergeGoods(rewards));
    // The claim hooks wait until every task is marked and all rewards are given, so a hook sees
    // the state after the whole claim.
    for (const TaskRow* task : tasks) {
        for (const auto& [hooked, hook] : service<ClaimHooks>().all) {
            if (hooked == type) hook(player, conditionOfTask(*task));
        }
    }
    return reply;
}

M_Task::RewardReply claimOne(Player& player, const M_Task::RewardRequest& request) {
    const TaskRow* task = config<TaskRow>().find(request.taskId);
    require(task, TaskError::noThisTask);
    // This comes before the check for claimability, which also fails for a finished task and would
    // report it as not complete.
    require(!recordOfTask(player, *task).finish, TaskError::rewardHasGot);
    require(isClaimable(player, *task), TaskError::notComplete);
    return claimTasks(player, {task});
}

void openDailyBox(Player& player, std::int64_t boxId) {
    const DailyBoxRow* box = config<DailyBoxRow>().find(boxId);
    // This is a reference into the state, so the box entered below is remembered for the rest of
    // the day.
    M_Task::DailyData& points = stateOfTask(player).points;
    require(box, SystemError::argument);
    require(points.dailyPoint >= box->needPoint, TaskError::dailyPointNotEnough);
    require(std::ranges::count(*points.gotReward, boxId) == 0, TaskError::rewardHasGot);
    points.gotReward.push_back(boxId);
    grant(player, box->rewards);
    player.push(M_Task::onSynDailyData, points);
}

// A daily claim also opens the boxes that were ready before it.
M_Task::RewardReply claimAllTask(Player& player, const M_Task::RewardRequest& request) {
    const auto tasks = config<TaskRow>().where(
        [&](const TaskRow& task) { return task.category == request.category && isClaimable(player, task); });
    // This is a reference too, so it shows the points that `claimTasks` adds later. The boxes are
    // picked before that: at 90 points, a claim worth 20 leaves a box that needs 100 for the next
    // claim.
    const M_Task::DailyData& points = stateOfTask(player).points;
    const auto boxes = config<DailyBoxRow>().where([&](const DailyBoxRow& box) {
        return request.category == TaskType::MRRW && box.needPoint <= points.dailyPoint &&
               std::ranges::count(*points.gotReward, box.id) == 0;
    });
    require(!tasks.empty() || !boxes.empty(), TaskError::cantGetReward);
    // With boxes alone there is nothing for `claimTasks`, which needs at least one task, so the
    // reply starts with just the category.
    M_Task::RewardReply reply =
        tasks.empty() ? M_Task::RewardReply{.category = request.category} : claimTasks(player, tasks);
    for (const DailyBoxRow* box : boxes) {
        openDailyBox(player, box->id);
        for (const Goods& goods : toGoods(box->rewards)) reply.goodsList.push_back(goods);
    }
    if (reply.dailyData.has()) reply.dailyData = points;
    return reply;
}

// A long record, and a day under way.
void seedVeteranTask(Player& player) {
    // The totals are reached first and today's deeds added on top: `clearStage` ends at 122 in all
    // and 2 today, `strengthenEquip` at 65 and 5. The other way round, the totals would take in
    // the day's deeds and stop at 120 and 60.
    reachTask(player, "clearStage", 120);
    reachTask(player, "drawDisciple", 24);
    reachTask(player, "strengthenEquip", 60);
    reachTask(player, "login", 28);
    countTask(player, "clearStage", 2);
    countTask(player, "levelUpDisciple");
    countTask(player, "strengthenEquip", 5);
}

}  // namespace

void countTask(Player& player, const std::string& counter, std::int64_t times) {
    // One deed goes into both records, whichever tasks use the counter; the choice between them is
    // made when a task is read.
    TaskState& state = stateOfTask(player);
    state.ever.counters[counter] += times;
    state.daily.counters[counter] += times;
    announceTask(player, counter);
}

void reachTask(Player& player, const std::string& counter, std::int64_t value) {
    std::int64_t& highest = stateOfTask(player).ever.counters[counter];
    // A value that is no higher changes nothing, and neither pushes nor hooks follow. Only the
    // lasting record is touched, so daily and salary tasks do not see what is reached here.
    if (value <= highest) return;
    highest = value;
    announceTask(player, counter);
}

const TaskRow* dailyTaskOf(Player& player, const std::vector<int>& condIds) {
    // If several tasks fit, the first in table order is given, whatever the order of `condIds`.
    return config<TaskRow>().findIf([&](const TaskRow& task) {
        return task.category == TaskType::MRRW && std::ranges::count(condIds, task.condId) > 0 &&
               isOffered(player, task);
    });
}

M_Task::TaskRecord taskRecordOf(Player& player, const TaskRow& task) {
    return recordOfTask(player, task);
}

bool canClaim(Player& player, const TaskRow& task) {
    return isClaimable(player, task);
}

GoodsAmounts claimForRole(Player& player, const TaskRow& task) {
    require(isClaimable(player, task), TaskError::notComplete);
    const M_Task::RewardReply reply = claimTasks(player, {&task});
    // A claim by button gets these records in its reply; here no reply goes out, so they are
    // pushed. For a task in a chain, that is the successor's record.
    player.push(M_Task::onSynTasks, {.category = task.category, .list = reply.list});
    return toAmounts(reply.goodsList);
}

std::int64_t counterOf(Player& player, const std::string& counter) {
    // This is the total, never today's count.
    return stateOfTask(player).ever.counters[counter];
}

bool isTaskComplete(Player& player, int taskId) {
    // Completion alone is asked for: a task claimed already, or not offered to the role, can be
    // complete too.
    return recordOfTask(player, config<TaskRow>().at(taskId)).complete;
}

void onCounted(std::function<void(Player&)> hook, Counted kind) {
    service<CountHooks>().all.emplace_back(std::move(hook), kind);
}

void onTaskList(TaskType type, std::function<void(Player&, M_Task::TaskList&)> hook) {
    service<ListHooks>().all.emplace_back(type, std::move(hook));
}

void onClaimed(TaskType type, std::function<void(Player&, const TaskConditionRow&)> hook) {
    service<ClaimHooks>().all.emplace_back(type, std::move(hook));
}

STANDIN_FEATURE(task) {
    onVeteran(seedVeteranTask);
    onLogin([](Player& player) {
        // `stateOfTask` clears the daily counters on a new day, so the first login of a day finds
        // 0 and counts, and later ones on that day do not.
        if (stateOfTask(player).daily.counters["login"] == 0) countTask(player, "login");
    });
    on(M_Task::reqTaskList, listOfTask);
    on(M_Task::reqTaskReward, claimOne);
    on(M_Task::reqAllTaskReward, claimAllTask);
    on(M_Task::reqDailyReward, openDailyBox);
}

}  // namespace cloudstep::standin
