// The Penglai realm: each role's grid of enemies, stones and chests, and its palace run with the boss's health and
// the damage rewards reached.
#include "pb/baigudong.h"
#include "pb/qinglongguan.h"
#include "standin/feature.h"
#include "standin/features/people.h"

namespace cloudstep::standin {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 6;
constexpr int kDamageRewards = 5;

struct PenglaiState {
    M_BaiGuDong::GridData grid;
    M_QingLongGuan::PalaceData palace;
    std::vector<M_QingLongGuan::RewardEntry> rewards;
    bool made = false;
};

// A grid as a new day lays it out: mostly bronze enemies, a few silver and gold ones, stones, and a chest or two
// high up, each enemy led by one of the cast's disciples.
M_BaiGuDong::GridData gridFor(std::int64_t roleId) {
    const auto& cast = strangers();
    M_BaiGuDong::GridData grid{.evaluat = 0, .sumScore = 0};
    for (int column = 1; column <= kColumns; ++column) {
        M_BaiGuDong::Column cells;
        for (int row = 1; row <= kRows; ++row) {
            const std::int64_t seed = roleId + column * 7 + row * 13;
            int type = 1;
            if (row == kRows && column % 2 == 0) {
                type = 5;
            } else if (seed % 9 == 0) {
                type = 4;
            } else if (seed % 7 == 0) {
                type = 3;
            } else if (seed % 4 == 0) {
                type = 2;
            }
            M_BaiGuDong::Cube cube{.rowId = row, .type = type};
            if (type <= 3 && !cast.empty()) {
                const Stranger& enemy = cast[static_cast<std::size_t>(seed) % cast.size()];
                cube.leadingId = enemy.disciples.empty() ? 0 : enemy.disciples.front();
                cube.icon = enemy.player.icon.orElse(0);
                cube.quality = 1 + type + seed % 3;
            }
            cells.dataList.push_back(cube);
        }
        grid.placeInfo.push_back(cells);
    }
    return grid;
}

PenglaiState& stateOf(Player& player) {
    PenglaiState& state = player.state<PenglaiState>();
    if (!state.made) {
        state.made = true;
        state.grid = gridFor(player.roleId());
        const auto& cast = strangers();
        state.palace = {.state = 1, .evaluat = 0, .enemyHPRatio = 10000};
        if (!cast.empty()) {
            state.palace.nickname = *cast.front().player.nickname;
            state.palace.quality = cast.front().player.quality.orElse(5);
            if (!cast.front().disciples.empty()) state.palace.discipleId = cast.front().disciples.front();
        }
        for (int id = 1; id <= kDamageRewards; ++id) state.rewards.push_back({.id = id, .finish = 0});
    }
    return state;
}

}  // namespace

STANDIN_FEATURE(penglai) {
    on(M_BaiGuDong::getData, [](Player& player) { return stateOf(player).grid; });
    on(M_QingLongGuan::getData, [](Player& player) { return stateOf(player).palace; });
    on(M_QingLongGuan::getRewardInfo, [](Player& player) {
        const PenglaiState& state = stateOf(player);
        return M_QingLongGuan::RewardInfo{.rewardInfo = state.rewards, .enemyHPRatio = state.palace.enemyHPRatio};
    });
}

}  // namespace cloudstep::standin
