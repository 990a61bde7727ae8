// The elements trial: the levels a role has cleared, the trials that today opens by weekday (all four on the day the
// trial opened for the role and on Sundays), a fight that spends a try unless it is a first clear, and the first-clear
// reward that waits for its claim.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "game/base/fuben_config.h"
#include "game/base/trial_config.h"
#include "game/challenges/trial/trial_rules.h"
#include "pb/errors/game.h"
#include "pb/errors/system.h"
#include "pb/errors/yjzs.h"
#include "pb/goods.h"
#include "pb/wxsl.h"
#include "runtime/config.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/number.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

constexpr int kOpenLevel = 28;
constexpr int kMaxRounds = 6;

struct Trials {
    std::vector<std::int64_t> cleared;
    std::int64_t openTime = 0;
    GoodsAmounts firstReward;
    std::int64_t notGetLevelId = 0;
};

Trials& trialsOf(Player& player) {
    return player.state<Trials>();
}

M_WXSL::LevelList listOfTrial(Player& player) {
    const Trials& trials = trialsOf(player);
    M_WXSL::LevelList list{.list = trials.cleared, .openTime = trials.openTime};
    if (!trials.firstReward.empty()) {
        list.firstReward = toGoods(trials.firstReward);
        list.notGetLevelId = trials.notGetLevelId;
    }
    return list;
}

// A difficulty is fought once the one before it is cleared; the boss grows with it.
M_WXSL::TrialResult fightTrial(Player& player, std::int64_t levelId) {
    Trials& trials = trialsOf(player);
    const ElementsLevelRow* level = config<ElementsLevelRow>().find(static_cast<int>(levelId));
    require(level != nullptr, SystemError::argument);
    const ElementsTrialRow& trial = config<ElementsTrialRow>().at(level->chapterId);
    require(isTrialOpenOn(trialDayModeAt(now(), trials.openTime), trial.id), YJZSError::notWXSLBattle);
    require(levelOf(player) >= level->openLv, GameError::roleLevelNotEnough);
    require(clearedOf(trials.cleared, trial.id) >= level->quality - 1, YJZSError::notWXSLBattle);
    const bool firstClear = std::ranges::count(trials.cleared, levelId) == 0;
    const NumberType tries = static_cast<NumberType>(trial.numberId);
    if (!firstClear) useTries(player, tries);

    const int boss = config<MonsterGroupRow>().at(trial.monsterGroup).showId;
    const double strength = 0.35 + 0.45 * (level->quality - 1);
    const auto outcome = fightMonsters(player, {monster(boss, levelOf(player), strength)});
    const bool byRounds = trial.typeShow == ElementsTrialRow::kByRounds;
    const int rounds = std::clamp(outcome.rounds, 1, kMaxRounds);
    const bool passed = byRounds ? (outcome.won || rounds >= kMaxRounds) : outcome.won;
    M_WXSL::TrialResult result{
        .report = recordOf(outcome), .round = outcome.won ? kMaxRounds : rounds, .damage = outcome.damageDealt};
    const GoodsAmounts won =
        trialScoreReward(*level, byRounds, byRounds ? *result.round : static_cast<std::int64_t>(*result.damage));
    if (!won.empty()) result.winReward = grant(player, won);
    if (passed && firstClear) {
        trials.cleared.push_back(levelId);
        trials.firstReward = level->showReward;
        trials.notGetLevelId = levelId;
        result.firstReward = toGoods(trials.firstReward);
        result.notGetLevelId = levelId;
    }
    return result;
}

void claimFirst(Player& player) {
    Trials& trials = trialsOf(player);
    require(!trials.firstReward.empty(), GameError::goodsNotExist);
    grant(player, std::exchange(trials.firstReward, {}));
    trials.notGetLevelId = 0;
}

// Of the trials 1 to 4, none of whose difficulties is cleared.
constexpr std::array kNotPassed{YJZSError::wxslLevelNotPass1, YJZSError::wxslLevelNotPass2,
                                YJZSError::wxslLevelNotPass3, YJZSError::wxslLevelNotPass4};

// The assistant sweeps the trials open today at their highest cleared difficulty, for that difficulty's best score:
// as many sweeps as the record asks, each taking a try of its trial. One row a trial swept; with none swept, the
// refusal says that no trial has tries left, or else which trial has no cleared difficulty.
std::vector<M_Role::XZSRow> aideSweepTrial(Player& player, const M_Role::Scheme& record) {
    const Trials& trials = trialsOf(player);
    Amount wanted = std::max<Amount>(*record.times, 1);
    const TrialDayMode today = trialDayModeAt(now(), trials.openTime);
    std::vector<M_Role::XZSRow> rows;
    std::optional<ErrorCode> notPassed;
    bool anyCleared = false;
    for (const ElementsTrialRow& trial : config<ElementsTrialRow>()) {
        if (!isTrialOpenOn(today, trial.id)) continue;
        const ElementsLevelRow* level = trialLevel(trial.id, clearedOf(trials.cleared, trial.id));
        if (!level) {
            const size_t index = static_cast<size_t>(trial.id - 1);
            if (!notPassed && index < kNotPassed.size()) notPassed = kNotPassed[index];
            continue;
        }
        anyCleared = true;
        const NumberType tries = static_cast<NumberType>(trial.numberId);
        const Amount times = std::min(wanted, triesLeft(player, tries));
        if (times <= 0) continue;
        wanted -= times;
        useTries(player, tries, times);
        const bool byRounds = trial.typeShow == ElementsTrialRow::kByRounds;
        const GoodsAmounts best =
            trialScoreReward(*level, byRounds, byRounds ? kMaxRounds : std::numeric_limits<std::int64_t>::max());
        GoodsAmounts won;
        for (Amount done = 0; done < times; ++done) won.insert(won.end(), best.begin(), best.end());
        grant(player, mergeGoods(won));
        for (M_Role::XZSRow& row : aideRows(AideType::Xinggong, times, won)) rows.push_back(std::move(row));
    }
    if (rows.empty()) refuse(anyCleared ? YJZSError::notWXSLBattle : notPassed.value_or(YJZSError::notWXSLBattle));
    return rows;
}

}  // namespace

STANDIN_FEATURE(trial) {
    addAidePlay(AideType::Xinggong, aideSweepTrial);
    onLevelUp([](Player& player) {
        Trials& trials = trialsOf(player);
        if (trials.openTime == 0 && levelOf(player) >= kOpenLevel) trials.openTime = now();
    });
    // The veteran met the trial weeks ago and has cleared the first two difficulties of the Qinglong pavilion.
    onVeteran([](Player& player) {
        Trials& trials = trialsOf(player);
        trials.openTime = today() - 20 * kSecondsPerDay;
        trials.cleared = {101, 102};
    });
    on(M_WXSL::reqLevelList, listOfTrial);
    on(M_WXSL::startBattle, fightTrial);
    on(M_WXSL::reqFirstReward, claimFirst);
}

}  // namespace cloudstep::standin
