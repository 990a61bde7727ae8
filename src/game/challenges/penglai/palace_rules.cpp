/*
 * Turns the palace's server records and config tables into what its screens show. Nothing is kept
 * between calls: each function computes its answer from its arguments and the tables. The reward
 * functions belong together: rewardRows pairs table rows with their claimed state, isReached tests
 * a row against the boss's remaining health, and rewardFor picks the goods for a role's level.
 */
#include "game/challenges/penglai/palace_rules.h"

#include <algorithm>

#include "game/base/fuben_config.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep::palace {

std::array<std::optional<GridId>, kLines> lineGrids(const BattleOrder& order) {
    std::array<std::optional<GridId>, kLines> lines;
    std::size_t line = 0;
    for (std::size_t index = 0; index < order.size() && line < lines.size(); ++index) {
        const M_Lineup::OrderEntry& entry = order[index];
        // The aid is recognised by its place in the order, the leader by the grid its entry names.
        if (numberAt<BattlePosition>(index) == LineupConst::kAidPosition) continue;
        if (entry.idx == LineupConst::kLeaderGrid) continue;
        lines[line++] = entry.idx;
    }
    return lines;
}

LineDuels duelsOf(const M_QingLongGuan::Bout& bout) {
    constexpr int kUsualDuels = 3;
    constexpr int kBeaten = 3;
    if (bout.ret.orElse(0) != kBeaten) return {.duels = kUsualDuels};
    // The count is held between 0 and the number of columns: a reported 7 becomes 5. It is read
    // only for a beaten line; any other result gives the usual three duels.
    return {.duels = static_cast<int>(std::clamp<std::int64_t>(bout.bout.orElse(0), 0, kMostColumns)),
            .losesLast = true};
}

// Each threshold belongs to the band above it: 89 gives effect_3, 90 gives effect_4, and effect_5
// needs the full 100.
std::string_view gaugeAnimation(int value) {
    if (value >= 100) return "effect_5";
    if (value >= 90) return "effect_4";
    if (value >= 60) return "effect_3";
    if (value >= 30) return "effect_2";
    return "effect_1";
}

// Joins two records: the players give the places, the lineups the disciples. They are matched by
// column first and then by row.
std::array<PalaceLine, kLines> linesOf(const M_QingLongGuan::PalaceData& palace,
                                       const M_QingLongGuan::PlayerDiscInfo& info) {
    std::array<PalaceLine, kLines> lines;
    const std::vector<M_QingLongGuan::PlayerLineup>& lineups = *info.lineup;
    for (const M_QingLongGuan::EnemyPlayer& player : *palace.playerInfo) {
        const std::int64_t column = player.colum.orElse(0);
        const auto theirs = std::ranges::find_if(
            lineups, [&](const M_QingLongGuan::PlayerLineup& each) { return each.colum.orElse(0) == column; });
        for (const M_QingLongGuan::LinePlace& place : *player.lineup) {
            const std::int64_t row = place.row.orElse(0);
            if (row < 1 || row > kLines) {
                logw("palace: a player in line {}", row);
                continue;
            }
            // Tested after the row check, so a bad row is logged even for a player without a
            // lineup.
            if (theirs == lineups.end()) continue;
            const std::vector<M_QingLongGuan::LineDisciple>& grids = *theirs->gridList;
            const auto grid = std::ranges::find_if(
                grids, [&](const M_QingLongGuan::LineDisciple& each) { return each.row.orElse(0) == row; });
            // A record that names no disciple is no one there: the column stays empty, as one without a record.
            if (grid == grids.end() || !grid->gridData->discConfId) continue;
            // Row 1 goes to index 0. The column is stored with the enemy because skipped places
            // make its position in the line differ from its column.
            lines[static_cast<std::size_t>(row - 1)].push_back(
                {.disciple = *grid->gridData, .roleId = player.roleId.orElse(RoleId{}), .colum = column});
        }
    }
    return lines;
}

// A missing level, group or show id gives nullopt, while a show id whose row is missing or has
// model 0 falls back to the default figure without a log.
std::optional<int> bossModelOf(int roleLevel) {
    constexpr int kDefaultBoss = 200801;
    const QinglongRow* level = config<QinglongRow>().find(roleLevel);
    const MonsterGroupRow* group = level ? config<MonsterGroupRow>().find(level->monsterGroupId) : nullptr;
    if (!group) {
        logw("怪物组id没有: level {}", roleLevel);
        return std::nullopt;
    }
    if (!group->showId) {
        logw("怪物组没有: group {}", group->id);
        return std::nullopt;
    }
    const MonsterShowRow* shown = config<MonsterShowRow>().find(group->showId);
    return shown && shown->model ? shown->model : kDefaultBoss;
}

std::string percentText(std::int64_t tenThousandths) {
    return numberText(static_cast<double>(tenThousandths) / 100) + "%";
}

std::vector<RewardRow> rewardRows(const M_QingLongGuan::RewardInfo& info) {
    std::vector<RewardRow> rows;
    for (const QinglongHurtRewardRow& row : config<QinglongHurtRewardRow>()) {
        const std::vector<M_QingLongGuan::RewardEntry>& entries = *info.rewardInfo;
        const auto entry = std::ranges::find_if(
            entries, [&](const M_QingLongGuan::RewardEntry& each) { return each.id.orElse(0) == row.id; });
        // A reward the server does not mention counts as unclaimed. The row pointer refers to the
        // config table itself.
        rows.push_back({.row = &row, .claimed = entry != entries.end() && entry->finish.orElse(0) != 0});
    }
    std::ranges::stable_sort(rows, [](const RewardRow& a, const RewardRow& b) {
        // False sorts before true, which puts unclaimed rows first: with 1 claimed out of 1, 2 and
        // 3, the order is 2, 3, 1.
        return std::pair(a.claimed, a.row->id) < std::pair(b.claimed, b.row->id);
    });
    return rows;
}

// Compares health left with damage asked for: a proportion of 3000 is reached once 7000 or less
// remains.
bool isReached(const QinglongHurtRewardRow& row, std::int64_t enemyHPRatio) {
    return enemyHPRatio <= kFullHealth - row.hurtProportion;
}

std::optional<GoodsAmount> rewardFor(const QinglongHurtRewardRow& row, int roleLevel) {
    const auto whole = [](const std::vector<std::int64_t>& step) { return step.size() >= 3; };
    const std::vector<std::int64_t>* chosen = nullptr;
    for (const std::vector<std::int64_t>& step : row.hurtReward) {
        if (!whole(step)) continue;
        // Chosen before the level test, so the last whole step remains when none is high enough.
        // With steps up to 30, 50 and 80, level 40 takes the step of 50 and level 90 that of 80.
        // This relies on the table listing its steps in ascending order.
        chosen = &step;
        if (step[0] >= roleLevel) break;
    }
    if (!chosen) return std::nullopt;
    return GoodsAmount{.goodsId = GoodsId((*chosen)[1]), .amount = (*chosen)[2]};
}

}  // namespace cloudstep::palace
