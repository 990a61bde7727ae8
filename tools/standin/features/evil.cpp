/*
 * Sends hourly waves of up to three devils to campaign levels that the role has cleared, and lets
 * the role fight them for rewards. Login or a level-up starts the first wave once the system is
 * open, and from then on a wave schedules its successor. The devils and the time of the next wave
 * sit in the player's EvilState, which placing, fighting and the data request share. A fight costs
 * a try or an item, and a win that also meets the devil's mode removes it and grants its rewards.
 */
#include <algorithm>

#include "game/campaign/evil/evil_config.h"
#include "pb/devil.h"
#include "pb/errors/devil.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/campaign.h"
#include "standin/features/number.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

constexpr SystemId kInvasion{2042};
// Shorter than the hour between waves, so a wave's devils have run out before the next one comes.
constexpr std::int64_t kStay = 50 * kSecondsPerMinute;
constexpr int kGroupsBase = 9000;
constexpr int kEvilScene = 3004;
// A wave's spirits, one of each type, sit this many levels apart behind the role.
constexpr size_t kSpacing = 4;

struct EvilState {
    std::vector<M_Devil::Devil> devils;
    // Zero means that no wave has been sent yet, which beginWaves relies on.
    std::int64_t nextWave = 0;
};

void sendWave(Player& player) {
    EvilState& state = player.state<EvilState>();
    state.devils.clear();
    state.nextWave = now() + kSecondsPerHour;
    const std::vector<LevelId> cleared = clearedLevels(player);
    // The bound also keeps the unsigned index from wrapping. With 10 cleared levels, types 1 and 2
    // go to indexes 5 and 1, and type 3 is left out because 12 is not below 10. Four levels or
    // fewer give an empty wave.
    for (size_t type = 1; type <= 3 && type * kSpacing < cleared.size(); ++type) {
        placeDevil(player, cleared[cleared.size() - 1 - type * kSpacing], static_cast<int>(type));
    }
    player.after(kSecondsPerHour, sendWave);
}

void beginWaves(Player& player) {
    // sendWave renews its own timer, so a second start at a later login or level-up would run two
    // chains side by side.
    if (player.state<EvilState>().nextWave == 0 && isOpen(player, kInvasion)) sendWave(player);
}

bool meetsMode(const M_Devil::Devil& devil, const reportmaker::Outcome& outcome) {
    // Mode 2 limits the rounds and mode 3 the attackers lost, both by the number placeDevil put
    // into extra. In other modes winning is enough.
    const int mode = config<VictoryModeRow>().at(*devil.modeId).mode;
    if (mode == 2) return outcome.rounds <= devil.extra.front();
    return mode != 3 || outcome.attackersLost <= devil.extra.front();
}

M_Devil::BattleReply fightDevil(Player& player, LevelId levelId) {
    requireOpen(player, "btnInvasion", "sys_evil_invasion");
    std::vector<M_Devil::Devil>& devils = player.state<EvilState>().devils;
    const auto found =
        std::find_if(devils.begin(), devils.end(), [&](const auto& devil) { return *devil.levelId == levelId; });
    // A devil whose time is over stays in the list until a wave clears it or another takes its
    // level, so the time is checked here too.
    require(found != devils.end() && now() < found->endTime, DevilError::notDevil);
    // A copy, because the rewards are still read after erase has invalidated the iterator.
    const M_Devil::Devil devil = *found;
    // The item is used only once the tries are gone.
    if (triesLeft(player, getEvilNumberId()) == 0 && countOf(player, getEvilGoodsId()) > 0) {
        spend(player, {{getEvilGoodsId(), 1}});
    } else {
        useTries(player, getEvilNumberId());
    }
    // Type 1 fights at 0.6 and type 3 at 0.8.
    const double strength = 0.5 + 0.1 * static_cast<double>(devil.type);
    const auto outcome =
        fightGroup(player, static_cast<int>(devil.monsterGroup), levelOf(player), strength, kEvilScene);
    M_Devil::BattleReply reply{.report = recordOf(outcome), .ret = static_cast<int>(BATTLE_RESULT::LOSE)};
    // The devil stays for another attempt, but the try or item is already used up.
    if (!outcome.won || !meetsMode(devil, outcome)) return reply;
    devils.erase(found);
    reply.ret = static_cast<int>(BATTLE_RESULT::WIN);
    reply.rewards = grant(player, toAmounts(devil.rewards));
    return reply;
}

}  // namespace

void placeDevil(Player& player, LevelId levelId, int type) {
    // Type 2, for instance, gives 4 of goods 101001, 3 of goods 111002 and 10000 silver.
    const GoodsAmounts rewards{
        {GoodsId(101001), 2 * type}, {GoodsId(111000 + type), 3}, {ResType::SILBER, 5000 * type}};
    M_Devil::Devil devil{.levelId = levelId,
                         .endTime = now() + kStay,
                         .type = type,
                         .modeId = type,
                         .rewards = toGoods(rewards),
                         .monsterGroup = kGroupsBase + type};
    if (const auto limit = config<VictoryModeRow>().at(type).param1) devil.extra.push_back(*limit);
    std::vector<M_Devil::Devil>& devils = player.state<EvilState>().devils;
    // A level holds one devil at a time; a newcomer replaces the old one.
    std::erase_if(devils, [&](const M_Devil::Devil& old) { return *old.levelId == levelId; });
    devils.push_back(devil);
    player.push(M_Devil::onDevilAdd, {.devilList = std::vector{devil}});
}

STANDIN_FEATURE(evil) {
    onLogin(beginWaves);
    onLevelUp([](Player& player) {
        // With no cleared level the wave would be empty, yet would still put the next one an hour
        // off.
        if (!clearedLevels(player).empty()) beginWaves(player);
    });
    on(M_Devil::getDevilData, [](const Player& player) {
        const EvilState& state = player.state<EvilState>();
        return M_Devil::DevilData{.devilList = state.devils, .newDevilTime = state.nextWave};
    });
    on(M_Devil::startBattle, fightDevil);
}

}  // namespace cloudstep::standin
