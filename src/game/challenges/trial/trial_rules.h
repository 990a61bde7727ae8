// The rules of the elements trial: which trials a day opens, which trial each slot and page shows, the difficulty
// that a role may fight now, and what a score pays.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/base/goods.h"

namespace cloudstep {

struct ElementsLevelRow;
struct ElementsTrialRow;

enum class TrialDayMode {
    allOpen,     // All four.
    firstPair,   // Trials 2 and 3.
    secondPair,  // Trials 1 and 4.
};

// `weekday` from 0 for Sunday to 6 for Saturday. Only trials 2 and 1 are asked; 3 and 4 follow them.
TrialDayMode trialDayMode(int weekday, bool openedToday);
// The mode of the device's calendar now, for a role whose trials opened at that time.
TrialDayMode trialDayModeAt(std::int64_t now, std::int64_t openTime);

// Page k, from 0, shows the trial at k.
std::vector<int> trialPages(TrialDayMode mode);
// Slot button n, from 0, shows the trial at n.
std::array<int, 4> trialSlots(TrialDayMode mode);
bool isTrialOpenOn(TrialDayMode mode, int trialId);
// The trials that may be fought at `now`, in id order, as the screen opens them: all four on Sundays and on the day
// the trials opened for the role, else those of the day's pair.
std::vector<int> trialsOpenAt(std::int64_t now, std::int64_t openTime);

// The trial's level of that difficulty, 1 to 6; null when no row has it.
const ElementsLevelRow* trialLevel(int trialId, int quality);
// How many of the trial's levels the list has cleared.
int clearedOf(const std::vector<std::int64_t>& cleared, int trialId);
// The badge, 0 to 5, of the highest difficulty the role may fight now.
int trialBadge(const std::vector<std::int64_t>& cleared, int trialId, int roleLevel);
// Row `index` (0 to 5) of the difficulty choice is open once `index` levels are cleared and the role's level allows.
bool isDifficultyOpen(int index, int clearedCount, int openLv, int roleLevel);
// The rounds-scored trials pay the row of the rounds survived, the others the last row the damage reaches.
GoodsAmounts trialScoreReward(const ElementsLevelRow& level, bool byRounds, std::int64_t score);

}  // namespace cloudstep
