// The palace's rules, apart from its screen: which disciple holds which line, how a line's duels go, which enemies
// stand in each line, the boss of a level and the damage rewards.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/challenges/penglai/palace_config.h"
#include "game/challenges/penglai/palace_windows.h"
#include "game/stores/lineup/lineup_model.h"
#include "pb/qinglongguan.h"

namespace cloudstep::palace {

inline constexpr int kLines = 5;
inline constexpr int kMostColumns = 5;
inline constexpr std::int64_t kFullHealth = 10000;
inline constexpr int kTriesShown = 6;

// What a fight's result windows read: the reply, and the palace state it was fought in.
struct PalaceFight {
    M_QingLongGuan::Challenge reply;
    std::int64_t state = 0;
};

// The grids of lines 1 to 5: the battle order but the aid's position, leaving the leader's grid out.
std::array<std::optional<GridId>, kLines> lineGrids(const BattleOrder& order);

// A line plays `duels` duels, from column 1; its disciple loses the last of them when `losesLast`.
struct LineDuels {
    int duels = 0;
    bool losesLast = false;
};
LineDuels duelsOf(const M_QingLongGuan::Bout& bout);

// The animation of the sword gauge for a value from 0 to 100.
std::string_view gaugeAnimation(int value);

// The enemies of each line, column by column as the players are listed, each with its player's id and column; a
// record without a disciple is left out.
std::array<PalaceLine, kLines> linesOf(const M_QingLongGuan::PalaceData& palace,
                                       const M_QingLongGuan::PlayerDiscInfo& info);

// The figure of the boss for a role of that level; nothing, with the fault logged, where the tables have none.
std::optional<int> bossModelOf(int roleLevel);

// The boss's health left, in ten-thousandths: all of it when the data says nothing.
inline std::int64_t healthLeft(const Field<std::int64_t>& enemyHPRatio) {
    return enemyHPRatio.orElse(kFullHealth);
}
// "42.5%" for 4250.
std::string percentText(std::int64_t tenThousandths);

struct RewardRow {
    const QinglongHurtRewardRow* row = nullptr;
    bool claimed = false;
};
// The damage rewards, those not yet claimed first, each part by id.
std::vector<RewardRow> rewardRows(const M_QingLongGuan::RewardInfo& info);
bool isReached(const QinglongHurtRewardRow& row, std::int64_t enemyHPRatio);
// The step for the role's level: the first whose highest level is at least it, or else the last.
std::optional<GoodsAmount> rewardFor(const QinglongHurtRewardRow& row, int roleLevel);

}  // namespace cloudstep::palace
