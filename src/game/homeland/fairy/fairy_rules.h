// The arithmetic of fairy training: a slot's countdown and the experience it has earned, the texts of guidance, the
// order of the friends who may be asked for it, and the level bar's count-up after a training ends. Free functions,
// so that a test reaches them without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "pb/homeland.h"

namespace cloudstep {

inline constexpr std::int64_t kTrainSeconds = 86400;
// A training stopped sooner earns nothing.
inline constexpr std::int64_t kLeastTrainSeconds = 30;
inline constexpr int kTrainSlots = 3;

// "HH:MM:SS后" of the seconds left, never below 0.
std::string trainCountdown(std::int64_t secondsLeft);

// Whole steps of experience that a slot had earned when the homeland data was read at `stamp`.
std::int64_t stepsBeforeStamp(std::int64_t trainTime, std::int64_t stamp, std::int64_t expInterval);
// The experience earned since then, with `secondsLeft` of the period to go: none once the period is over, and none
// for a table row without an interval.
double accruedExp(std::int64_t secondsLeft, std::int64_t stepsBefore, std::int64_t expInterval, std::int64_t getExp);
// The bonus in ten-thousandths raises what was earned; guidance experience comes on top.
double withRatio(double exp, std::int64_t ratio);
std::int64_t shownTotal(std::int64_t directExp, double accrued, std::int64_t ratio);

// "HH:MM:SS" of a lotus's time to ripen, the hours those within the day.
std::string lotusCountdown(std::int64_t seconds);
// A lotus's name and level, "名  3级".
std::string lotusTitle(GoodsId seedId, std::int64_t level);

// "59秒", "59分", "1时", "1天": how long ago.
std::string timeAgoText(std::int64_t seconds);
// "30时5分": hours not capped at a day.
std::string trainedText(std::int64_t seconds);
// The share of the experience won that the bonus brought, and the rest; none without a bonus rate.
struct ExpSplit {
    std::int64_t base = 0;
    std::optional<std::int64_t> extra;
};
ExpSplit splitExp(double exp, std::optional<std::int64_t> ratio);

// The guidance friends as the invitation lists them: online first (by status), those not yet invited before the
// invited, then higher quality first.
std::vector<M_Homeland::FriendHomeland> sortGuidanceFriends(std::vector<M_Homeland::FriendHomeland> friends);

// The line of a guidance given in a friend's lotus. Names are the players' own, never markup.
std::string guidanceResultText(std::int64_t friendQuality, const std::string& friendName, std::int64_t discQuality,
                               const std::string& discName, std::int64_t exp, std::optional<std::int64_t> extraExp);

// The level bar of a disciple: its level, the share of the level passed in whole percent, and the experience the
// level needs. A level that needs nothing is a full bar.
struct LevelBar {
    std::int64_t level = 1;
    double percent = 0;
    std::int64_t exp = 0;
    std::int64_t need = 0;
};
LevelBar levelBar(std::int64_t level, std::int64_t exp, std::int64_t need);
// From the bar before to the bar after, one percent a step; 0 steps when nothing moves or a level needs nothing,
// where the bar after is shown at once.
std::int64_t countUpSteps(const LevelBar& from, const LevelBar& to);
// The bar after `done` steps of the count-up, the levels' needs read from `needOf`; the bar `to` once done.
LevelBar countUpAt(const LevelBar& from, const LevelBar& to, std::int64_t done,
                   const std::function<std::int64_t(std::int64_t level)>& needOf);

}  // namespace cloudstep
