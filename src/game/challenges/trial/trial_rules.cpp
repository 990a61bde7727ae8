/*
 * Decides which of the four elements trials are open on a day and works out a trial's levels,
 * badge and rewards from the config rows. The day functions build on each other: a date becomes a
 * TrialDayMode, and the mode gives the open trials, their page order and the slots. Trials open in
 * two fixed pairs, 2 with 3 and 1 with 4. The level functions tie a level to its trial by
 * chapterId, so ids that belong to another trial or to no row are left out. Nothing is stored
 * here; callers pass in the times, the cleared levels and the role's level.
 */
#include "game/challenges/trial/trial_rules.h"

#include <algorithm>

#include "game/base/trial_config.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr int kSunday = 0;

// A trial without a row is open on no day.
bool opensOn(int trialId, int weekday) {
    const ElementsTrialRow* trial = config<ElementsTrialRow>().find(trialId);
    return trial && std::ranges::count(trial->openDay, weekday) > 0;
}

}  // namespace

// Trial 2 speaks for the first pair and trial 1 for the second; the days of 3 and 4 are not read.
// A day on which neither 1 nor 2 opens counts as secondPair.
TrialDayMode trialDayMode(int weekday, bool openedToday) {
    if (openedToday || weekday == kSunday) return TrialDayMode::allOpen;
    if (!opensOn(2, weekday)) return TrialDayMode::secondPair;
    return opensOn(1, weekday) ? TrialDayMode::allOpen : TrialDayMode::firstPair;
}

TrialDayMode trialDayModeAt(std::int64_t now, std::int64_t openTime) {
    const Date today = serverTime().getTimeDate(now);
    const Date opened = serverTime().getTimeDate(openTime);
    // The date's wday counts from 1 and is shifted so that Sunday is 0. The year is compared too,
    // as the same day number comes round every year.
    return trialDayMode(today.wday - 1, today.year == opened.year && today.yday == opened.yday);
}

std::vector<int> trialPages(TrialDayMode mode) {
    switch (mode) {
        case TrialDayMode::allOpen: return {2, 3, 1, 4};
        case TrialDayMode::firstPair: return {2, 3};
        case TrialDayMode::secondPair: return {1, 4};
    }
    return {};
}

// Places all four trials, open or not. On the second pair's days 1 and 4 lead; otherwise each
// row's idx, from 1 to 4, overrides the default order, and an idx outside that range is ignored.
std::array<int, 4> trialSlots(TrialDayMode mode) {
    if (mode == TrialDayMode::secondPair) return {1, 4, 2, 3};
    std::array<int, 4> slots{2, 3, 1, 4};
    for (const ElementsTrialRow& trial : config<ElementsTrialRow>()) {
        if (trial.idx >= 1 && trial.idx <= 4) slots[static_cast<size_t>(trial.idx - 1)] = trial.id;
    }
    return slots;
}

bool isTrialOpenOn(TrialDayMode mode, int trialId) {
    return std::ranges::count(trialPages(mode), trialId) > 0;
}

std::vector<int> trialsOpenAt(std::int64_t now, std::int64_t openTime) {
    std::vector<int> open = trialPages(trialDayModeAt(now, openTime));
    // By id, not in page order: with all open, 2, 3, 1, 4 becomes 1, 2, 3, 4.
    std::ranges::sort(open);
    return open;
}

const ElementsLevelRow* trialLevel(int trialId, int quality) {
    const ElementsTrialRow* trial = config<ElementsTrialRow>().find(trialId);
    if (!trial) return nullptr;
    // A trial's levels have consecutive ids from startLv: if that is 7, quality 1 is row 7 and
    // quality 6 row 12. The chapter check below rejects a quality that runs into another trial's
    // rows.
    const ElementsLevelRow* level = config<ElementsLevelRow>().find(trial->startLv + quality - 1);
    return level && level->chapterId == trialId ? level : nullptr;
}

int clearedOf(const std::vector<std::int64_t>& cleared, int trialId) {
    return static_cast<int>(std::ranges::count_if(cleared, [trialId](std::int64_t id) {
        const ElementsLevelRow* level = config<ElementsLevelRow>().find(static_cast<int>(id));
        return level && level->chapterId == trialId;
    }));
}

// 0 with nothing cleared and 5 from six levels on. Between them it is the number cleared, less one
// while the role is below the next level's openLv. With 2 cleared and the next opening at 40, a
// role at 35 gets 1 and at 40 gets 2.
int trialBadge(const std::vector<std::int64_t>& cleared, int trialId, int roleLevel) {
    std::vector<std::int64_t> sorted = cleared;
    // Sorted so that last ends up as the highest cleared level, whatever order the ids came in.
    std::ranges::sort(sorted);
    const ElementsLevelRow* last = nullptr;
    int count = 0;
    for (const std::int64_t id : sorted) {
        const ElementsLevelRow* level = config<ElementsLevelRow>().find(static_cast<int>(id));
        if (!level || level->chapterId != trialId) continue;
        ++count;
        last = level;
    }
    if (count == 0 || !last) return 0;
    if (count >= 6) return 5;
    const ElementsLevelRow* next = last->nextLevel ? config<ElementsLevelRow>().find(*last->nextLevel) : nullptr;
    const int gate = next ? next->openLv : last->openLv;
    return gate <= roleLevel ? count : count - 1;
}

bool isDifficultyOpen(int index, int clearedCount, int openLv, int roleLevel) {
    // index counts from 0, so with 2 cleared the indices 0, 1 and 2 pass, if the role's level
    // allows.
    return roleLevel >= openLv && index <= clearedCount;
}

GoodsAmounts trialScoreReward(const ElementsLevelRow& level, bool byRounds, std::int64_t score) {
    const TrialCondition* paid = nullptr;
    for (const TrialCondition& condition : level.rewardCondition) {
        // By rounds the mark must match exactly; by score it only has to be reached, and the last
        // match in the list pays. With marks 100, 200 and 300 a score of 250 pays for 200, which
        // relies on the marks rising. Below the first mark the reward is empty.
        if (byRounds ? condition.mark == score : condition.mark <= score) paid = &condition;
    }
    if (!paid) return {};
    GoodsAmounts rewards{paid->first};
    if (paid->second) rewards.push_back(*paid->second);
    return rewards;
}

}  // namespace cloudstep
