// The ten-formations tower: a run of the day through the stages, three enemies a stage picked from the tower's
// monster groups, stars by how the fight went, buffs bought with stars every third stage, the rewards of each group of
// five, first clears, revives after a defeat, two runs a day and yesterday's ranking after the day turns.
#include "standin/features/bloody.h"

#include <algorithm>
#include <set>

#include "game/base/fuben_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/challenges/bloody/bloody_config.h"
#include "pb/errors/shijuezhen.h"
#include "pb/shijuezhen.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/people.h"

namespace cloudstep::standin {
namespace {

constexpr int kFirstLevel = 1001;
constexpr std::int64_t kRunsPerDay = 2;
constexpr std::int64_t kRevivesPerRun = 2;
constexpr int kGroupSize = 5;
constexpr int kBuffEvery = 3;
constexpr int kWon = 2;
constexpr int kLost = 3;
constexpr int kRunning = 2;
constexpr int kOver = 3;
constexpr int kGroupOnOffer = 4;
constexpr int kCleared = 5;
constexpr int kFirstGroup = 57001;
constexpr int kGroups = 12;
constexpr std::int64_t kServerZone = 8 * 3600;
constexpr int kRankedStrangers = 8;

std::int64_t dayOf(std::int64_t time) {
    return (time + kServerZone) / 86400;
}

struct BloodyState {
    std::int64_t day = -1;
    M_ShiJueZhen::TodayData today;
    std::vector<std::int64_t> groupStars;  // Stars won on each stage of the current group, by its place.
    std::set<int> firstCleared;
    bool justLost = false;
    std::optional<M_ShiJueZhen::LastChal> yesterday;
    double strength = 0.6;
};

const SjzLevelRow& levelOf(int levelId) {
    const SjzLevelRow* row = config<SjzLevelRow>().find(levelId);
    require(row != nullptr, SystemError::argument);
    return *row;
}

int globalOf(int levelId) {
    const SjzLevelRow& row = levelOf(levelId);
    int before = 0;
    for (const SjzChapterRow& chapter : config<SjzChapterRow>()) {
        if (chapter.id < row.chapterId) before += chapter.totalLvNum;
    }
    return before + row.stageIdx;
}

// The first stage of the group of five that holds the stage.
int groupStartOf(int levelId) {
    const SjzLevelRow& row = levelOf(levelId);
    return levelId - (row.stageIdx - 1) % kGroupSize;
}

std::vector<M_ShiJueZhen::Enemy> enemiesOf(int levelId) {
    const int global = globalOf(levelId);
    std::vector<M_ShiJueZhen::Enemy> enemies;
    for (int k = 1; k <= 3; ++k) {
        M_ShiJueZhen::Enemy enemy{.groupId = kFirstGroup + (global * 3 + k) % kGroups, .mode = k};
        // The strongest card now and then carries a little more.
        if (k == 3 && global % 2 == 0)
            enemy.reward = std::vector<Goods>{{.goodsId = ResType::JINGJIN, .count = 30 + global * 5}};
        enemies.push_back(enemy);
    }
    return enemies;
}

std::vector<M_ShiJueZhen::BuffOption> buffsAt(int levelId) {
    const int global = globalOf(levelId);
    std::vector<M_ShiJueZhen::BuffOption> options;
    const auto& buffs = config<SjzBuffRow>();
    for (int k = 0; k < 3; ++k) {
        const SjzBuffRow& buff = buffs.begin()[(global + k * 2) % buffs.size()];
        options.push_back({.attrType = buff.attribute, .value = 5 + k * 5, .stars = k * 3 + global / kBuffEvery});
    }
    return options;
}

std::vector<std::int64_t> statusOf(const BloodyState& state, int levelId) {
    const SjzStageRewardRow* row = config<SjzStageRewardRow>().find((globalOf(levelId) + kGroupSize - 1) / kGroupSize);
    std::vector<std::int64_t> status;
    if (!row) return status;
    std::int64_t won = 0;
    for (const std::int64_t stars : state.groupStars) won += stars;
    const bool groupDone = std::ssize(state.groupStars) >= kGroupSize;
    for (const SjzGroupReward& reward : row->rewards) status.push_back(groupDone && won >= reward.stars ? 2 : 1);
    return status;
}

M_ShiJueZhen::StageData stageOf(int levelId, std::vector<std::int64_t> status) {
    return {
        .curLvId = levelId, .startLvId = groupStartOf(levelId), .rewardStatus = status, .monsters = enemiesOf(levelId)};
}

M_ShiJueZhen::LastChal yesterdayOf(const BloodyState& state) {
    const int best = static_cast<int>(state.today.topLvId.orElse(0));
    M_ShiJueZhen::LastChal last{.isYesterday = true, .got = false, .stars = state.today.topStars.orElse(0)};
    if (best != 0) {
        last.chapter = levelOf(best).chapterId;
        last.levelNum = levelOf(best).stageIdx;
    }
    const std::int64_t rank = state.today.localRank.orElse(51);
    for (const SjzRankRewardRow& row : config<SjzRankRewardRow>()) {
        if (row.holds(rank)) {
            for (const GoodsAmount& goods : row.rankReward)
                last.localRankRewards.push_back({.goodsId = goods.goodsId, .count = goods.amount});
        }
    }
    return last;
}

void newDay(BloodyState& state) {
    if (state.day >= 0) state.yesterday = yesterdayOf(state);
    const std::int64_t history = state.today.historyTopLvId.orElse(0);
    state.today = {.state = 1,
                   .leftStars = 0,
                   .totalStars = 0,
                   .chalTimes = 0,
                   .leftTimes = kRunsPerDay,
                   .topStars = 0,
                   .topLvId = 0,
                   .historyTopLvId = history,
                   .leftReviveTimes = 0,
                   .localRank = 0};
    state.today.stageData = stageOf(kFirstLevel, {});
    state.groupStars.clear();
    state.justLost = false;
}

BloodyState& stateOf(Player& player) {
    BloodyState& state = player.state<BloodyState>();
    const std::int64_t today = dayOf(now());
    if (state.day != today) {
        newDay(state);
        state.day = today;
    }
    return state;
}

int currentLevel(const BloodyState& state) {
    return static_cast<int>(state.today.stageData->curLvId.orElse(kFirstLevel));
}

// Today's forecast: the stars of the best run against those of the cast.
std::int64_t forecastRank(const BloodyState& state) {
    std::int64_t ahead = 0;
    const std::int64_t mine = state.today.topStars.orElse(0);
    for (int k = 0; k < kRankedStrangers; ++k) {
        if (40 - k * 4 > mine) ++ahead;
    }
    return ahead + 1;
}

std::vector<M_ShiJueZhen::RankRow> rankList() {
    std::vector<M_ShiJueZhen::RankRow> rows;
    const auto& cast = strangers();
    for (int k = 0; k < kRankedStrangers && k < std::ssize(cast); ++k) {
        const int stage = 22 - k * 2;
        rows.push_back({.rank = k + 1,
                        .roleId = cast[static_cast<std::size_t>(k)].player.roleId,
                        .playerData = cast[static_cast<std::size_t>(k)].player,
                        .serverName = "青云一服",
                        .sjzRankData = M_ShiJueZhen::SjzRankData{.stars = 40 - k * 4,
                                                                 .top50Days = 3 + k,
                                                                 .levelNum = stage > 15 ? stage - 15 : stage,
                                                                 .chapter = stage > 15 ? 2 : 1}});
    }
    return rows;
}

M_ShiJueZhen::Data dataOf(Player& player) {
    BloodyState& state = stateOf(player);
    M_ShiJueZhen::Data data{.rankList = rankList(), .todayData = state.today};
    if (state.yesterday) data.lastChalData = *state.yesterday;
    return data;
}

M_ShiJueZhen::Start start(Player& player) {
    BloodyState& state = stateOf(player);
    const std::int64_t now = state.today.state.orElse(1);
    require(now != kCleared, ShiJueZhenError::towerCleared);
    require(now == 1 || now == kOver, SystemError::illegalOperation);
    require(state.today.leftTimes.orElse(0) > 0, ShiJueZhenError::noChalTimes);
    state.today.state = kRunning;
    ++state.today.chalTimes;
    --state.today.leftTimes;
    state.today.leftStars = 0;
    state.today.totalStars = 0;
    state.today.attrBonus = std::vector<M_ShiJueZhen::Bonus>{};
    state.today.leftReviveTimes = kRevivesPerRun;
    state.groupStars.clear();
    state.justLost = false;
    state.today.stageData = stageOf(kFirstLevel, statusOf(state, kFirstLevel));
    state.today.optionalAttrs = buffsAt(kFirstLevel);
    return {.optionalAttrs = state.today.optionalAttrs, .stageData = state.today.stageData};
}

// The run moves past a won stage.
void advance(BloodyState& state, int levelId, std::int64_t stars) {
    state.groupStars.push_back(stars);
    const SjzLevelRow& row = levelOf(levelId);
    const int global = globalOf(levelId);
    if (state.today.topLvId.orElse(0) == 0 || globalOf(static_cast<int>(*state.today.topLvId)) < global)
        state.today.topLvId = levelId;
    if (state.today.historyTopLvId.orElse(0) == 0 || globalOf(static_cast<int>(*state.today.historyTopLvId)) < global) {
        state.today.historyTopLvId = levelId;
    }
    state.today.topStars = std::max(state.today.topStars.orElse(0), state.today.totalStars.orElse(0));
    if (global % kGroupSize == 0) {
        // The group is closed: the run waits at this stage until its rewards are claimed.
        state.today.stageData.edit().rewardStatus = statusOf(state, levelId);
        state.today.state = kGroupOnOffer;
        return;
    }
    const int next = *row.nextLevel;
    state.today.stageData = stageOf(next, statusOf(state, next));
    if (global % kBuffEvery == 0) state.today.optionalAttrs = buffsAt(next);
}

M_ShiJueZhen::Fight fight(Player& player, std::int64_t index) {
    BloodyState& state = stateOf(player);
    const std::int64_t now = state.today.state.orElse(1);
    require(now != kGroupOnOffer, ShiJueZhenError::groupRewardWaiting);
    require(now == kRunning, ShiJueZhenError::notInRun);
    require(state.today.optionalAttrs.empty(), SystemError::illegalOperation);
    const std::vector<M_ShiJueZhen::Enemy>& monsters = state.today.stageData->monsters;
    require(index >= 1 && index <= std::ssize(monsters), SystemError::argument);
    const int levelId = currentLevel(state);
    const M_ShiJueZhen::Enemy enemy = monsters[static_cast<std::size_t>(index - 1)];
    const MonsterGroupRow& group = config<MonsterGroupRow>().at(static_cast<int>(*enemy.groupId));
    const SjzMonsterRow* level = config<SjzMonsterRow>().find(levelId);
    const int monsterLv = level ? level->monsterLv : 10;
    const double strength =
        state.strength * (1 + 0.15 * static_cast<double>(index - 1)) * (1 + 0.02 * globalOf(levelId));
    std::vector<reportmaker::Fighter> fighters;
    for (const int seat : group.seats) {
        if (seat != 0) fighters.push_back(monster(seat, monsterLv, strength));
    }
    const auto outcome = fightMonsters(player, fighters);
    M_ShiJueZhen::Fight reply{
        .ret = outcome.won ? kWon : kLost,
        .dead = outcome.attackersLost,
        .leftHPRatio =
            outcome.won ? std::max<std::int64_t>(20, 95 - outcome.rounds * 6 - outcome.attackersLost * 15) : 0,
        .report = recordOf(outcome)};
    int place = 0;
    for (const int seat : group.seats) {
        if (seat == 0) continue;
        reply.enemyHp.push_back({.confId = seat, .leftHPRate = outcome.won ? 0 : 25 + (place++ * 17) % 60});
    }
    if (outcome.won) {
        const std::int64_t stars = 1 + (reply.dead == 0 ? 1 : 0) + (reply.leftHPRatio > 60 ? 1 : 0);
        const std::vector<int> rates = commonConfig<std::vector<int>>("sjzStarRate", {1, 2, 3});
        const std::int64_t won = stars * rates.at(static_cast<std::size_t>(index - 1) % rates.size());
        state.today.totalStars += won;
        state.today.leftStars += won;
        const GoodsAmounts pass{{ResType::SILBER, 2000 + globalOf(levelId) * 300},
                                {ResType::JINGJIN, 20 + globalOf(levelId) * 4}};
        reply.rewards = grant(player, pass);
        if (!enemy.reward.empty()) grant(player, toAmounts(enemy.reward));
        const SjzLevelRow& row = levelOf(levelId);
        if (row.rewardDrop != 0 && state.firstCleared.insert(levelId).second) {
            reply.firstRewards = grant(player, getDropGoods(row.rewardDrop));
        }
        advance(state, levelId, stars);
        state.justLost = false;
    } else {
        state.today.state = kOver;
        state.justLost = true;
    }
    state.today.localRank = forecastRank(state);
    reply.todayData = state.today;
    return reply;
}

void revive(Player& player) {
    BloodyState& state = stateOf(player);
    require(state.justLost && state.today.state.orElse(1) == kOver, ShiJueZhenError::notInRun);
    require(state.today.leftReviveTimes.orElse(0) > 0, ShiJueZhenError::noReviveTimes);
    --state.today.leftReviveTimes;
    state.today.state = kRunning;
    state.justLost = false;
}

void choseBuff(Player& player, std::int64_t index) {
    BloodyState& state = stateOf(player);
    std::vector<M_ShiJueZhen::BuffOption>& options = state.today.optionalAttrs.edit();
    require(!options.empty(), ShiJueZhenError::buffNotOffered);
    require(index >= 1 && index <= std::ssize(options), SystemError::argument);
    const M_ShiJueZhen::BuffOption option = options[static_cast<std::size_t>(index - 1)];
    require(state.today.leftStars.orElse(0) >= option.stars.orElse(0), ShiJueZhenError::starsLack);
    state.today.leftStars -= option.stars.orElse(0);
    std::vector<M_ShiJueZhen::Bonus>& bonus = state.today.attrBonus.edit();
    const auto same = std::ranges::find_if(
        bonus, [&](const M_ShiJueZhen::Bonus& entry) { return *entry.attrType == *option.attrType; });
    if (same != bonus.end()) {
        same->value += *option.value;
    } else {
        bonus.push_back({.attrType = *option.attrType, .value = *option.value});
    }
    state.today.optionalAttrs.unset();
}

M_ShiJueZhen::StageReward stageReward(Player& player) {
    BloodyState& state = stateOf(player);
    std::vector<std::int64_t>& status = state.today.stageData.edit().rewardStatus.edit();
    require(std::ranges::find(status, 2) != status.end(), ShiJueZhenError::rewardNotReached);
    const int cur = currentLevel(state);
    const SjzStageRewardRow& row = config<SjzStageRewardRow>().at((globalOf(cur) + kGroupSize - 1) / kGroupSize);
    GoodsAmounts goods;
    for (std::size_t k = 0; k < status.size() && k < row.rewards.size(); ++k) {
        if (status[k] != 2) continue;
        goods.push_back(row.rewards[k].goods);
        status[k] = 3;
    }
    M_ShiJueZhen::StageReward reply{.rewards = grant(player, goods)};
    if (state.today.state.orElse(1) == kGroupOnOffer) {
        // On to the next group, or the tower is cleared.
        const SjzLevelRow& last = levelOf(cur);
        state.groupStars.clear();
        if (last.nextLevel) {
            state.today.state = kRunning;
            state.today.stageData = stageOf(*last.nextLevel, statusOf(state, *last.nextLevel));
            if (globalOf(cur) % kBuffEvery == 0) state.today.optionalAttrs = buffsAt(*last.nextLevel);
        } else {
            state.today.state = kCleared;
        }
    }
    reply.stageData = state.today.stageData;
    return reply;
}

M_ShiJueZhen::LastChalReward lastChalReward(Player& player) {
    BloodyState& state = stateOf(player);
    require(state.yesterday && !state.yesterday->got.orElse(false), ShiJueZhenError::rewardNotReached);
    state.yesterday->got = true;
    return {.rankRewards = grant(player, toAmounts(state.yesterday->localRankRewards))};
}

}  // namespace

void setBloodyRun(Player& player, BloodyRunSetup setup) {
    BloodyState& state = stateOf(player);
    state.today.state = kRunning;
    state.today.leftReviveTimes = setup.revives;
    state.today.leftStars = setup.stars;
    state.today.totalStars = setup.stars;
    state.today.optionalAttrs.unset();
    state.groupStars.assign(static_cast<std::size_t>((levelOf(setup.levelId).stageIdx - 1) % kGroupSize), 3);
    state.today.stageData = stageOf(setup.levelId, statusOf(state, setup.levelId));
}

int bloodyStateOf(Player& player) {
    return static_cast<int>(stateOf(player).today.state.orElse(1));
}

int bloodyLevelOf(Player& player) {
    return currentLevel(stateOf(player));
}

void setBloodyEnemyStrength(Player& player, double strength) {
    stateOf(player).strength = strength;
}

STANDIN_FEATURE(bloody) {
    on(M_ShiJueZhen::getData, [](Player& player) { return dataOf(player); });
    on(M_ShiJueZhen::start, [](Player& player) { return start(player); });
    on(M_ShiJueZhen::startBattle, [](Player& player, std::int64_t index) { return fight(player, index); });
    on(M_ShiJueZhen::choseBuff, [](Player& player, std::int64_t index) { choseBuff(player, index); });
    on(M_ShiJueZhen::getStageReward, [](Player& player) { return stageReward(player); });
    on(M_ShiJueZhen::revive, [](Player& player) { revive(player); });
    on(M_ShiJueZhen::getLastChalReward, [](Player& player) { return lastChalReward(player); });
    onVeteran([](Player& player) {
        BloodyState& state = stateOf(player);
        state.today.historyTopLvId = 1012;
        state.today.topLvId = 1004;
        state.today.topStars = 14;
        state.today.chalTimes = 1;
        state.today.leftTimes = 1;
        state.today.attrBonus =
            std::vector<M_ShiJueZhen::Bonus>{{.attrType = 201, .value = 10}, {.attrType = 203, .value = 5}};
        setBloodyRun(player, {.levelId = 1007, .revives = 2, .stars = 14});
        state.today.localRank = forecastRank(state);
        state.firstCleared = {1003, 1005};
    });
}

}  // namespace cloudstep::standin
