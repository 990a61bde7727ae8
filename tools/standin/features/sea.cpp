// The sea treasure: clues that the role's plays earn by the ways of its clue table, counted per day of the event and
// in all until its last day, the three rankings of the day counts and the total, and the clue rewards.
#include "standin/features/sea.h"

#include <algorithm>
#include <map>

#include "game/activities/sea/sea_rules.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/rank.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;

// What one player has gathered. countClues raises the day's count and the total together, and
// whoever seeds the book sets both, so the total stays the sum of the days.
struct SeaBook {
    std::map<int, std::int64_t> dayClues;  // By day of the event.
    std::int64_t total = 0;
    std::map<std::string, std::int64_t> lastSeen;  // The counters when last looked at.
};

// Answers 0 when neither event has a state. When both have one, kSea wins.
int runningSea(Player& player) {
    return limitedStateOf(player, kSea) ? kSea : limitedStateOf(player, kSeaTwo) ? kSeaTwo : 0;
}

// Day 1 is the day on which the event began, by local midnight.
int dayOfSea(Player& player, int actId) {
    const M_Activity::ConfRecord* record = limitedConfOf(player, actId);
    if (!record || !record->bTime.has()) return 1;
    // Counting from midnight rather than from the start makes the day turn at midnight: for an
    // event begun at 09:00, 08:00 the next morning is 32 hours after that midnight, and 32 / 24 +
    // 1 gives day 2.
    const std::int64_t midnight = serverTime().getDayTime(0, 0, 0, *record->bTime);
    return static_cast<int>(std::max<std::int64_t>(1, (now() - midnight) / kSecondsPerDay + 1));
}

// Gathering stops kSeaClaimDay before the event ends, which leaves that last stretch for claiming.
// Without a record or an end time nothing is gathered.
bool collecting(Player& player, int actId) {
    const M_Activity::ConfRecord* record = limitedConfOf(player, actId);
    return record && record->eTime.has() && now() < record->eTime - kSeaClaimDay;
}

// The order of these five numbers is what the client is sent. seedVeteranSea writes the same
// layout by hand, so the two must change together.
std::vector<std::int64_t> numbersOfSea(Player& player, int actId) {
    const SeaBook& book = player.state<SeaBook>();
    return {dayOfSea(player, actId), 0, 0, book.total, book.total};
}

// The player must have a state for this event, as the pointer is used unchecked. countClues
// ensures it by taking the id from runningSea.
void pushNumbers(Player& player, int actId) {
    ActivityState& state = *limitedStateOf(player, actId);
    state.extraData = numbersOfSea(player, actId);
    player.push(M_Activity::synSubData, {.actId = actId, .extraData = state.extraData});
}

// Each way of the table gives its clues for every rise of its counter.
void countClues(Player& player, bool push) {
    const int actId = runningSea(player);
    if (!actId) return;
    SeaBook& book = player.state<SeaBook>();
    std::int64_t earned = 0;
    for (const SeaClueRow* source : seaClueSources(actId)) {
        if (source->counter.empty()) continue;
        const std::int64_t present = counterOf(player, source->counter);
        const auto seen = book.lastSeen.find(source->counter);
        // A counter seen for the first time earns nothing and just sets its starting point. Later,
        // a rise from 3 to 5 at 10 clues earns 20, while a counter that has fallen earns 0 rather
        // than taking clues away.
        if (seen != book.lastSeen.end()) earned += std::max<std::int64_t>(0, present - seen->second) * source->clue;
        book.lastSeen[source->counter] = present;
    }
    // Checked after the loop, so lastSeen moves on even when gathering is over, and those rises
    // are not paid at a later look.
    if (earned <= 0 || !collecting(player, actId)) return;
    book.dayClues[dayOfSea(player, actId)] += earned;
    book.total += earned;
    if (push) pushNumbers(player, actId);
}

M_Activity::OperateReply claimSea(Player& player, ActivityState& state, const M_Activity::OperateRequest& asked) {
    require(asked.subId.has(), ActivityError::cantJoin);
    const int actId = static_cast<int>(state.actId);
    const SeaRows rows = readSeaRows(actId);
    // Searched among the clue rows alone, so the id of another kind of row is refused.
    const auto row = std::ranges::find(rows.clueRows, static_cast<int>(asked.subId), &ActivityConfRow::id);
    require(row != rows.clueRows.end(), ActivityError::cantJoin);
    require(!state.subList->contains((*row)->id), ActivityError::hadFinish);
    // Measured against the total of all days, and claiming does not use the clues up.
    require(player.state<SeaBook>().total >= (*row)->number("params"), ActivityError::notFinish);
    const M_Activity::SubState taken{.subId = (*row)->id, .finish = true, .complete = true};
    state.subList.edit()[(*row)->id] = taken;
    const std::vector<Goods> granted =
        grant(player, {{GoodsId((*row)->number("reward1")), (*row)->number("count1", 1)}});
    // Sends just the row that changed, not the whole list of claims.
    player.push(M_Activity::synSubData, {.actId = actId, .subList = {{(*row)->id, taken}}});
    return {.goodsList = granted};
}

std::int64_t dayScore(Player& player, int day) {
    const auto& clues = player.state<SeaBook>().dayClues;
    const auto found = clues.find(day);
    // The check for a running event keeps the counts of a finished one out of the rankings.
    return runningSea(player) && found != clues.end() ? found->second : 0;
}

// The veteran is in the second day of four: 41 200 clues yesterday, 12 800 so far today, the first clue reward taken.
void seedVeteranSea(Player& player) {
    SeaBook& book = player.state<SeaBook>();
    book.dayClues = {{1, 41200}, {2, 12800}};
    book.total = 54000;
    // Yesterday at 09:00 local time. dayOfSea thus gives 2 all through today, in step with the 2
    // written in extraData below.
    const std::int64_t start = serverTime().getDayTime(0, 0, 0, now() - kSecondsPerDay) + 9 * kSecondsPerHour;
    ActivityState state{.actId = kSea, .extraData = {2, 0, 0, book.total, book.total}};
    state.subList.edit()[201] = {.subId = 201, .finish = true, .complete = true};
    seedLimited(player, state, start, start + 4 * kSecondsPerDay);
}

}  // namespace

void beginSea(Player& player, int actId, std::int64_t clues) {
    SeaBook& book = player.state<SeaBook>();
    // Replaces the whole book. lastSeen is emptied too, so the next look at the counters sets new
    // starting points and earns nothing.
    book = {.dayClues = {{1, clues}}, .total = clues};
    const std::int64_t start = now();
    // Must come before numbersOfSea, which reads the begin time from this record to work out the
    // day.
    configure(player, actId, start, start + 7 * kSecondsPerDay);
    ActivityState state{.actId = actId, .extraData = numbersOfSea(player, actId)};
    seedLimited(player, state, start, start + 7 * kSecondsPerDay);
    player.push(M_Activity::onBeginEnd, {.flag = 1, .list = {{actId, state}}});
}

STANDIN_FEATURE(sea) {
    onVeteran(seedVeteranSea);
    onActivityClaim(kSea, claimSea);
    onActivityClaim(kSeaTwo, claimSea);
    onLogin([](Player& player) {
        // With no starting points left, the countClues call below records the present counters and
        // earns nothing, so play before this login is not counted as a fresh rise.
        player.state<SeaBook>().lastSeen.clear();
        countClues(player, false);
        // countClues returns before touching the numbers when nothing was earned, yet the day may
        // have changed since the last login, so they are rebuilt here.
        if (const int actId = runningSea(player))
            limitedStateOf(player, actId)->extraData = numbersOfSea(player, actId);
    });
    onCounted([](Player& player) { countClues(player, true); });
    onRankScore(RankType::DHMB_DAY1, [](Player& player) { return dayScore(player, 1); });
    onRankScore(RankType::DHMB_DAY2, [](Player& player) { return dayScore(player, 2); });
    // Despite its name, this ranking goes by the total of all days, not by the third day.
    onRankScore(RankType::DHMB_DAY3,
                [](Player& player) -> std::int64_t { return runningSea(player) ? player.state<SeaBook>().total : 0; });
}

}  // namespace cloudstep::standin
