// The alliance's hall tasks: hall h works on task h, whose condition names a counter. A made-up member has done the
// task a fixed number of times; a role counts from the moment the stand-in first saw it in that alliance. Boxes are
// claimed once each per alliance, not on the day the role came in.
#include <algorithm>
#include <map>
#include <set>

#include "game/base/task_config.h"
#include "game/social/guild_task/guild_task_config.h"
#include "pb/errors/guild.h"
#include "pb/errors/yjzs.h"
#include "pb/guild_task.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr int kHalls = 4;
// A hall's condition id is this plus the hall number, so halls 1 to 4 use 290001 to 290004.
constexpr int kFirstCondition = 290000;

// The key holds the alliance too, so a role that moves starts from zero in the new one, and on its
// return finds its old baseline again.
struct TaskLedger {
    // By alliance and role: the counter's value when the role was first seen there.
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> baseline;
};

// By alliance, the boxes the role has claimed there.
struct Claims {
    // Kept by alliance, so leaving and coming back does not make a claimed box available again.
    std::map<std::int64_t, std::set<int>> boxes;
};

const TaskConditionRow& conditionOfGuildTask(int hall) {
    return config<TaskConditionRow>().at(kFirstCondition + hall);
}

std::int64_t doneBy(std::int64_t guildId, const AllianceSeat& seat) {
    Player* role = findPlayer(seat.roleId);
    // Between 10 and 16 and fixed by the id: role 1003 leaves remainder 2 and has done 12.
    if (!role) return 10 + seat.roleId % 7;
    const std::int64_t counted = counterOf(*role, conditionOfGuildTask(seat.branch).counter);
    auto& baseline = service<TaskLedger>().baseline;
    // try_emplace stores the counter only if there is no baseline yet. A role first seen at 40 has
    // done 0, and at 55 it has done 15.
    const auto [at, fresh] = baseline.try_emplace({guildId, seat.roleId}, counted);
    return counted - at->second;
}

// Sums the members seated in the hall. The sum is capped at the target, so one hall's surplus
// cannot make up for another in the total.
M_Guild::TaskProgress progressOfGuildTask(std::int64_t guildId, int hall) {
    const std::int64_t target = conditionOfGuildTask(hall).param1.value_or(1);
    std::int64_t done = 0;
    for (const AllianceSeat& seat : seatsOf(guildId)) {
        if (seat.branch == hall) done += doneBy(guildId, seat);
    }
    return {.num = std::min(done, target), .targetNum = target};
}

M_Guild::GuildTasks tasksOfGuildTask(Player& player) {
    const std::int64_t guildId = allianceIdOf(player);
    M_Guild::GuildTasks reply{.taskTotalProg = 0.0, .myBranch = seatIn(player).branch};
    reply.taskList.edit();
    std::int64_t done = 0;
    std::int64_t needed = 0;
    for (int hall = 1; hall <= kHalls; ++hall) {
        const M_Guild::TaskProgress progress = progressOfGuildTask(guildId, hall);
        done += progress.num;
        needed += progress.targetNum;
        reply.taskList.push_back({.taskId = hall, .condId = kFirstCondition + hall, .progress = progress});
    }
    // A percentage cut to one decimal by whole-number division: 37 done of 120 gives 308, shown as
    // 30.8.
    reply.taskTotalProg = needed > 0 ? static_cast<double>(done * 1000 / needed) / 10 : 0.0;
    reply.getRewards.edit();
    for (const int box : player.state<Claims>().boxes[guildId]) reply.getRewards.push_back(box);
    return reply;
}

// What the box pays; refuses as its claim does.
const GoodsAmounts& boxReward(Player& player, std::int64_t box) {
    const std::int64_t guildId = allianceIdOf(player);
    const AllianceSeat own = seatIn(player);
    // Has to come before box - 1 is used as an index below.
    require(box >= 1 && box <= kTaskBoxes, SystemError::argument);
    const GuildTaskRow& row = config<GuildTaskRow>().at(own.branch);
    const std::optional<std::int64_t>& threshold = row.prog[static_cast<size_t>(box - 1)];
    require(threshold.has_value(), SystemError::argument);
    std::set<int>& claimed = player.state<Claims>().boxes[guildId];
    require(!claimed.contains(static_cast<int>(box)), GuildError::hasAppliedThisReward);
    // joined must lie before the start of today, so a role that came in today waits until
    // tomorrow.
    require(own.joined < today(), GuildError::todayCantGetTaskReward);
    const M_Guild::TaskProgress progress = progressOfGuildTask(guildId, own.branch);
    // The threshold is in ten-thousandths of the target, compared by multiplication to avoid
    // rounding. With 5000 and a target of 30, the hall needs 15 done.
    require(progress.targetNum > 0 && *threshold * progress.targetNum <= progress.num * 10000,
            YJZSError::notGuildTaskReward);
    const GuildTaskRewardRow* rewards = config<GuildTaskRewardRow>().find(static_cast<int>(allianceLevelOf(guildId)));
    require(rewards != nullptr, SystemError::argument);
    return rewards->taskReward[static_cast<size_t>(box - 1)];
}

// boxReward() refuses before anything is changed. The box is marked as claimed before the goods
// are granted.
void claimGuildTask(Player& player, std::int64_t box) {
    const GoodsAmounts& reward = boxReward(player, box);
    player.state<Claims>().boxes[allianceIdOf(player)].insert(static_cast<int>(box));
    grant(player, reward);
}

// The boxes that a claim would pay now, with what they pay.
std::vector<std::pair<std::int64_t, GoodsAmounts>> waitingBoxes(Player& player) {
    std::vector<std::pair<std::int64_t, GoodsAmounts>> waiting;
    for (std::int64_t box = 1; box <= kTaskBoxes; ++box) {
        GoodsAmounts reward;
        // A box that would be refused for whatever reason is left out, so this list and a real
        // claim follow the same rules.
        if (wouldAccept([&] { reward = boxReward(player, box); })) waiting.emplace_back(box, reward);
    }
    return waiting;
}

// The assistant claims every box that waits.
std::vector<M_Role::XZSRow> aideClaimBoxes(Player& player, const M_Role::Scheme&) {
    allianceIdOf(player);
    // Collected before any claim, since each claim takes its box off the waiting list.
    const auto waiting = waitingBoxes(player);
    require(!waiting.empty(), YJZSError::notGuildTaskReward);
    GoodsAmounts gained;
    for (const auto& [box, reward] : waiting) {
        // Goes through the ordinary claim, so each box is checked again and marked. The rewards
        // are appended one after another, without merging equal goods.
        claimGuildTask(player, box);
        gained.insert(gained.end(), reward.begin(), reward.end());
    }
    return aideRows(AideType::DMRenwu, std::ssize(waiting), gained);
}

}  // namespace

STANDIN_FEATURE(guild_task) {
    on(M_Guild::reqGuildTasks, tasksOfGuildTask);
    on(M_Guild::reqMemberTaskProg, [](Player& player, std::int64_t hall) {
        const std::int64_t guildId = allianceIdOf(player);
        require(hall >= 1 && hall <= kHalls, SystemError::argument);
        M_Guild::MemberTaskList reply;
        reply.list.edit();
        for (const AllianceSeat& seat : seatsOf(guildId)) {
            if (seat.branch != hall) continue;
            const std::optional<PlayerData> who = anyoneById(seat.roleId);
            // Uses the same count as the hall's progress, but uncapped, so the members' numbers
            // can add up to more than the hall shows.
            if (who) reply.list.push_back({.playerData = *who, .taskNum = doneBy(guildId, seat)});
        }
        return reply;
    });
    on(M_Guild::reqTaskReward, claimGuildTask);
    addAidePlay(AideType::DMRenwu, aideClaimBoxes);
    // Shows what the assistant would gain, from the same waiting list that aideClaimBoxes() works
    // through, but claims nothing.
    addAidePending(AideType::DMRenwu, [](Player& player) {
        GoodsAmounts waiting;
        for (const auto& [box, reward] : waitingBoxes(player))
            waiting.insert(waiting.end(), reward.begin(), reward.end());
        return waiting;
    });
}

}  // namespace cloudstep::standin
