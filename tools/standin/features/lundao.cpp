// The camp debate: today's two camps with the share of the left one, the player's camp once joined, that camp's
// tasks counted from what the player does, and yesterday's outcome with its claim.
#include <algorithm>
#include <map>
#include <optional>

#include "game/base/task_config.h"
#include "game/challenges/lundao/lundao_config.h"
#include "pb/errors/system.h"
#include "pb/errors/task.h"
#include "pb/errors/txld.h"
#include "pb/goods.h"
#include "pb/txld.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr int kImage = 1;
// In ten-thousandths, as the clamp in joinLundao shows: 4620 is 46.2% for the left camp.
constexpr std::int64_t kStartShare = 4620;
constexpr std::int64_t kJoinNudge = 7;
// The two lists are sent whole with the day's data; campTasks picks the one that the player works
// on.
const std::vector<std::int64_t> kLeftTasks{101, 102, 103};
const std::vector<std::int64_t> kRightTasks{201, 202, 203};
const GoodsAmount kTomorrow{GoodsId(100002), 30};

// One player's debate. camp is empty until the player joins, and finished means that a task's
// reward has been claimed, not merely that its goal was reached.
struct Debate {
    std::int64_t leftRatio = kStartShare;
    std::optional<int> camp;
    std::map<std::string, std::int64_t> baselines;  // Of each counter, when the day began.
    std::map<std::int64_t, bool> finished;
    std::map<std::int64_t, M_TXLD::Task> sent;  // As the player last heard of them.
    std::optional<M_TXLD::LastDay> lastDay;
};

Debate& debateOf(Player& player) {
    return player.state<Debate>();
}

// Camp 1 is the left; any other value reads as the right, so joinLundao must let in only 1 and 2.
const std::vector<std::int64_t>& campTasks(int camp) {
    return camp == 1 ? kLeftTasks : kRightTasks;
}

// Two lookups: the task's row names a condition, and that condition's row holds the counter, the
// target and the reward.
const TaskConditionRow& conditionOfLundao(std::int64_t taskId) {
    return config<TaskConditionRow>().at(config<LdTaskRow>().at(static_cast<int>(taskId)).condId);
}

bool isMain(std::int64_t taskId) {
    return config<LdTaskRow>().at(static_cast<int>(taskId)).type == LdTaskRow::kMainTask;
}

// Today's share of a running counter: at 40 now with a baseline of 37, it is 3. A counter without
// a baseline gets one of 0, so its whole count would pass as today's.
std::int64_t countedOf(Player& player, const TaskConditionRow& condition) {
    Debate& debate = debateOf(player);
    return counterOf(player, condition.counter) - debate.baselines[condition.counter];
}

// A camp's main task counts the others that are done.
M_TXLD::Task taskOfLundao(Player& player, std::int64_t taskId) {
    Debate& debate = debateOf(player);
    const TaskConditionRow& condition = conditionOfLundao(taskId);
    // A condition without param1 asks for one.
    const std::int64_t target = condition.param1.value_or(1);
    std::int64_t done = 0;
    if (isMain(taskId)) {
        // Needs a camp, so callers check for one first. The others count as soon as their goal is
        // reached, claimed or not, and the main task itself is left out.
        for (const std::int64_t other : campTasks(*debate.camp)) {
            if (other != taskId &&
                countedOf(player, conditionOfLundao(other)) >= conditionOfLundao(other).param1.value_or(1)) {
                ++done;
            }
        }
    } else {
        done = countedOf(player, condition);
    }
    // Kept between 0 and the target: 5 of 3 is shown as 3 of 3, and a counter below its baseline
    // as 0.
    const std::int64_t num = std::clamp<std::int64_t>(done, 0, target);
    return {.taskId = taskId,
            .condId = condition.id,
            .complete = num >= target,
            .finish = debate.finished[taskId],
            .progress = M_TXLD::Progress{.num = num, .targetNum = target}};
}

// Building the list also notes each task as sent, because its callers put it in their reply.
// announceProgress then stays silent until something moves again. Without a camp the list is
// empty.
std::vector<M_TXLD::Task> tasksOfLundao(Player& player) {
    Debate& debate = debateOf(player);
    std::vector<M_TXLD::Task> tasks;
    if (!debate.camp) return tasks;
    for (const std::int64_t id : campTasks(*debate.camp)) {
        tasks.push_back(taskOfLundao(player, id));
        debate.sent[id] = tasks.back();
    }
    return tasks;
}

M_TXLD::DayData dayOfLundao(Player& player) {
    Debate& debate = debateOf(player);
    M_TXLD::DayData day{.leftRatio = debate.leftRatio,
                        .TaskList = tasksOfLundao(player),
                        .leftTaskIds = kLeftTasks,
                        .rightTaskIds = kRightTasks,
                        .imageId = kImage,
                        .taskReward = toGoods({kTomorrow}).front()};
    // Left unset while the player has no camp.
    if (debate.camp) day.roleCamps = *debate.camp;
    if (debate.lastDay) day.lastDayData = *debate.lastDay;
    return day;
}

// Whatever moved since the player last heard goes out in one push.
void announceProgress(Player& player) {
    Debate& debate = debateOf(player);
    if (!debate.camp) return;
    M_TXLD::Tasks moved;
    for (const std::int64_t id : campTasks(*debate.camp)) {
        // All the camp's tasks are worked out anew, since a count that finishes one of them also
        // moves the main task.
        const M_TXLD::Task now = taskOfLundao(player, id);
        if (debate.sent[id] == now) continue;
        debate.sent[id] = now;
        moved.list.edit().push_back(now);
    }
    if (moved.list.has()) player.push(M_TXLD::onSynTasks, moved);
}

// A player joins once. The camp has to be stored before the reply is built, as tasksOfLundao reads
// it from the state.
M_TXLD::JoinReply joinLundao(Player& player, std::int64_t camp) {
    Debate& debate = debateOf(player);
    require(!debate.camp, TXLDError::hasJoinCamps);
    require(camp == 1 || camp == 2, SystemError::argument);
    debate.camp = static_cast<int>(camp);
    // Joining the left moves the share from 4620 to 4627, joining the right to 4613, within 0 and
    // 10000.
    debate.leftRatio = std::clamp<std::int64_t>(debate.leftRatio + (camp == 1 ? kJoinNudge : -kJoinNudge), 0, 10000);
    return {
        .leftRatio = debate.leftRatio, .TaskList = tasksOfLundao(player), .taskReward = toGoods({kTomorrow}).front()};
}

void claimTask(Player& player, std::int64_t taskId) {
    Debate& debate = debateOf(player);
    require(debate.camp.has_value(), TXLDError::differentCamps);
    const std::vector<std::int64_t>& own = campTasks(*debate.camp);
    require(std::ranges::find(own, taskId) != own.end(), TXLDError::differentCamps);
    // Worked out from the counters now, not taken from what was last sent.
    require(taskOfLundao(player, taskId).complete.orElse(false), TaskError::notComplete);
    require(!debate.finished[taskId], TaskError::hasCompleted);
    debate.finished[taskId] = true;
    // Noted as sent with finish already set, so that the next announceProgress does not push the
    // task just for having been claimed.
    debate.sent[taskId] = taskOfLundao(player, taskId);
    grant(player, conditionOfLundao(taskId).reward);
}

// One claim pays both parts, the task reward if the tasks were complete and the win reward if the
// camp won, and either is enough to claim.
M_TXLD::Rewards claimLastDay(Player& player) {
    Debate& debate = debateOf(player);
    require(debate.lastDay.has_value(), TXLDError::notLastDayReward);
    // A reference, so that setting finish below lasts and a second claim is refused.
    M_TXLD::LastDay& last = *debate.lastDay;
    require(!last.finish.orElse(false), TaskError::hasCompleted);
    require(last.complete.orElse(false) || last.isWinner.orElse(false), TXLDError::notLastDayReward);
    GoodsAmounts paid;
    if (last.complete.orElse(false) && last.taskReward.has()) paid.push_back(toAmounts({*last.taskReward}).front());
    if (last.isWinner.orElse(false) && last.winReward.has()) paid.push_back(toAmounts({*last.winReward}).front());
    last.finish = true;
    return {.list = grant(player, paid)};
}

void seedVeteranLundao(Player& player) {
    Debate& debate = debateOf(player);
    // Three stages cleared and one disciple levelled earlier today.
    debate.baselines["clearStage"] = counterOf(player, "clearStage") - 3;
    // A baseline set below the counter shows as progress made today: here one, and none for
    // strengthenEquip.
    debate.baselines["levelUpDisciple"] = counterOf(player, "levelUpDisciple") - 1;
    debate.baselines["strengthenEquip"] = counterOf(player, "strengthenEquip");
    debate.lastDay = M_TXLD::LastDay{.taskReward = toGoods({{GoodsId(100002), 50}}).front(),
                                     .winReward = toGoods({{GoodsId(100001), 20000}}).front(),
                                     .complete = true,
                                     .isWinner = true,
                                     .finish = false};
}

}  // namespace

STANDIN_FEATURE(lundao) {
    // The baselines start at the counters as they stand, so whatever a new role already has does
    // not count towards the day.
    onNewRole([](Player& player) {
        Debate& debate = debateOf(player);
        for (const char* counter : {"clearStage", "levelUpDisciple", "strengthenEquip"}) {
            debate.baselines[counter] = counterOf(player, counter);
        }
    });
    // Later than the usual seeds, as the baselines are measured from the counters at that moment;
    // a count raised after it would show as today's progress.
    onVeteran(seedVeteranLundao, kUsualOrder + 5);
    on(M_TXLD::getData, dayOfLundao);
    on(M_TXLD::joinCamps, joinLundao);
    on(M_TXLD::reqTaskReward, claimTask);
    on(M_TXLD::reqLastDayReward, claimLastDay);
    onCounted(announceProgress, Counted::AsTheyStand);
}

}  // namespace cloudstep::standin
