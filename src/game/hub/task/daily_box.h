// The four boxes that the day's task points open.
#pragma once

#include "game/base/task_config.h"

namespace cloudstep {

inline constexpr int kDailyBoxes = 4;

enum class DailyBoxState { closed, claimable, opened };

// Boxes count from 1.
const DailyBoxRow& dailyBox(int number);
std::int64_t dailyPoints();
bool isDailyBoxClaimed(const DailyBoxRow& box);
DailyBoxState dailyBoxState(const DailyBoxRow& box);
std::string dailyBoxImage(int number, DailyBoxState state);
// Whether a claim of everything would bring a box or a daily task's reward.
bool hasDailyRewards();

}  // namespace cloudstep
