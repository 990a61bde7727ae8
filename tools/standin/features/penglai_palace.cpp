// The Penglai palace: a first opponent from the cast, then five lines held by the disciples of other players before
// the palace's boss, whose health falls with each try, and the rewards of the health taken. It begins again each day.
#include "standin/features/penglai_palace.h"

#include <algorithm>
#include <set>

#include "game/base/fuben_config.h"
#include "game/base/res_type.h"
#include "game/challenges/penglai/palace_config.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "pb/errors/number.h"
#include "pb/errors/qlg.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/lineup.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Runs a daily challenge in three stages, kept per player in PalaceState: 1 is the first opponent,
// 2 the lines before the boss, 3 cleared. The challenge handler spends a try and picks the fight
// by stage; a win over the opponent calls toLines, and the boss fight that takes the last health
// sets the grade and stage 3. Health is a share of 10000 that carries over from fight to fight,
// and the damage rewards are measured against it. Handlers and test helpers reach the state
// through stateOfPenglaiPalace, which starts it afresh when the day changes.
constexpr int kPenglaiPalaceLines = 5;
constexpr std::int64_t kPenglaiPalaceFullHealth = 10000;
// The result of a line whose disciple is beaten on the way; the other lines get 1.
constexpr int kBeaten = 3;
// The lines in which the player of each column has a disciple.
const std::array<std::vector<std::int64_t>, kPenglaiPalaceLines> kLinesOfColumn{{
    {1, 2, 3, 4, 5},
    {1, 2, 3, 4, 5},
    {1, 2, 3, 4},
    {2, 3, 5},
    {1, 3},
}};

struct PalaceState {
    M_QingLongGuan::PalaceData palace;
    std::set<std::int64_t> claimed;
    // No day yet, so the first use builds the palace.
    std::int64_t day = -1;
    std::int64_t bossFights = 0;
    std::int64_t maxRatio = 0;
    std::int64_t maxDamage = 0;
    std::int64_t score = 0;
    // The least share of the boss's health that one fight takes, 1500 of 10000. It and the
    // opponent's strength are test settings and outlast the day.
    std::int64_t leastBlow = 1500;
    double opponentStrength = 1;
};

// With an empty cast the palace still has its stage and full health but names no opponent, and
// fightOpponent then refuses.
M_QingLongGuan::PalaceData firstOpponent() {
    M_QingLongGuan::PalaceData palace{.state = 1, .evaluat = 0, .enemyHPRatio = kPenglaiPalaceFullHealth};
    const auto& cast = strangers();
    if (cast.empty()) return palace;
    palace.nickname = cast.front().player.nickname;
    palace.quality = cast.front().player.quality.orElse(5);
    if (!cast.front().disciples.empty()) palace.discipleId = GoodsId(cast.front().disciples.front());
    return palace;
}

PalaceState& stateOfPenglaiPalace(Player& player) {
    PalaceState& state = player.state<PalaceState>();
    if (state.day != today()) {
        // The new value is built in full before it is assigned, so the two settings are still read
        // from the old state. Claims, score, records and the count of boss fights go back to their
        // defaults.
        state = {.palace = firstOpponent(),
                 .day = today(),
                 .leastBlow = state.leastBlow,
                 .opponentStrength = state.opponentStrength};
    }
    return state;
}

// The cast after the first opponent, one player a column.
std::vector<M_QingLongGuan::EnemyPlayer> linePlayers() {
    const auto& cast = strangers();
    std::vector<M_QingLongGuan::EnemyPlayer> players;
    // Starts at 1 because place 0 of the cast is the first opponent. A small cast gives fewer
    // columns: three strangers fill columns 1 and 2.
    for (std::size_t column = 1; column <= kPenglaiPalaceLines && column < cast.size(); ++column) {
        M_QingLongGuan::EnemyPlayer player{.roleId = *cast[column].player.roleId,
                                           .colum = static_cast<std::int64_t>(column)};
        for (const std::int64_t row : kLinesOfColumn[column - 1]) player.lineup.push_back({.row = row});
        players.push_back(player);
    }
    return players;
}

// The list of players is set here and unset when the boss falls, so it goes with stage 2, and
// lineDisciples checks the stage before reading it.
void toLines(PalaceState& state, std::int64_t enemyHPRatio) {
    state.palace.state = 2;
    state.palace.enemyHPRatio = enemyHPRatio;
    state.palace.playerInfo = linePlayers();
}

// Each player's disciple of a line is one of those of its lineup, taken in turn.
M_QingLongGuan::PlayerDiscInfo lineDisciples(const PalaceState& state) {
    M_QingLongGuan::PlayerDiscInfo info;
    if (state.palace.state.orElse(0) != 2) return info;
    for (const M_QingLongGuan::EnemyPlayer& player : *state.palace.playerInfo) {
        const std::vector<LineupSeat> seats = lineupSeatsOf(player.roleId->value());
        M_QingLongGuan::PlayerLineup lineup{.colum = player.colum};
        std::size_t next = 0;
        for (const M_QingLongGuan::LinePlace& line : *player.lineup) {
            if (seats.empty()) break;
            const M_Relation::ShowGrid& grid = seats[next++ % seats.size()].grid;
            lineup.gridList.push_back({.row = line.row,
                                       .gridData = M_QingLongGuan::EnemyDisciple{.discConfId = grid.discConfId,
                                                                                 .quality = grid.quality,
                                                                                 .level = grid.level,
                                                                                 .attrs = grid.attrs.orElse({})}});
        }
        info.lineup.push_back(lineup);
    }
    return info;
}

// Goes from the role's level to a monster group and its shown monster; a gap at either table or a
// group with no shown monster ends in an error.
int bossOf(Player& player) {
    const QinglongRow* row = config<QinglongRow>().find(levelOf(player));
    const MonsterGroupRow* group = row ? config<MonsterGroupRow>().find(row->monsterGroupId) : nullptr;
    require(group && group->showId, SystemError::db);
    return group->showId;
}

// The grade of a cleared palace: the fewer fights at the boss, the better.
std::int64_t gradeOfPenglaiPalace(std::int64_t bossFights) {
    // Here 5 is the best: up to 3 fights give 5, 5 fights give 3, and 7 or more give 1.
    return std::clamp<std::int64_t>(8 - bossFights, 1, 5);
}

// How each line's disciple fares along its line: now and then one is beaten on the way.
std::vector<M_QingLongGuan::Bout> boutsOf(const PalaceState& state) {
    std::vector<M_QingLongGuan::Bout> bouts;
    for (std::int64_t line = 1; line <= kPenglaiPalaceLines; ++line) {
        const std::int64_t turn = state.bossFights + line;
        if (turn % 3 == 0) {
            bouts.push_back({.ret = kBeaten, .bout = 1 + turn % 2});
        } else {
            bouts.push_back({.ret = 1, .bout = 0});
        }
    }
    return bouts;
}

M_QingLongGuan::Challenge fightOpponent(Player& player, PalaceState& state) {
    const auto& cast = strangers();
    require(!cast.empty(), SystemError::db);
    reportmaker::Team enemy = teamOfAnyone(cast.front().player.roleId->value());
    for (reportmaker::Fighter& fighter : enemy.members) {
        // A third of the health makes the opening fight lighter, and the floor of 1 holds however
        // low a test sets the strength.
        fighter.hp = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(static_cast<double>(fighter.hp / 3) * state.opponentStrength));
        fighter.attack = static_cast<std::int64_t>(static_cast<double>(fighter.attack) * state.opponentStrength);
    }
    const auto outcome = reportmaker::fight(
        {.attacker = teamOf(player), .waves = {enemy}, .sceneId = 3018, .battleType = BATTLE_TYPE::RANKED_GAME});
    M_QingLongGuan::Challenge reply{.ret = retOf(outcome), .report = recordOf(outcome)};
    // A loss changes nothing in the palace: the opponent is built again at full health for the
    // next try.
    if (outcome.won) {
        reply.rewards = grant(player, {{ResType::YUELI, 200}});
        toLines(state, kPenglaiPalaceFullHealth);
        player.push(M_QingLongGuan::synData, state.palace);
    }
    return reply;
}

M_QingLongGuan::Challenge fightBossPenglaiPalace(Player& player, PalaceState& state) {
    reportmaker::Fighter boss = monster(bossOf(player), levelOf(player) + 5, 2);
    // The boss is far too big to be judged by winning: it starts each fight at this full health,
    // and the damage dealt within the round limit is turned into a share below.
    boss.hp *= 40;
    const std::int64_t health = boss.hp;
    const auto outcome = reportmaker::fight({.attacker = teamOf(player),
                                             .waves = {{.name = "通天教主", .members = {boss}}},
                                             .sceneId = 3018,
                                             .battleType = BATTLE_TYPE::RANKED_GAME,
                                             .maxRounds = 4});
    const std::int64_t left = state.palace.enemyHPRatio.orElse(kPenglaiPalaceFullHealth);
    const std::int64_t damage = std::max<std::int64_t>(1, std::min(outcome.damageDealt, health));
    // The share is kept between the least blow and 2000 above it, then cut to what is left. With
    // health 400000, damage 20000 is 500 and is raised to 1500; damage 200000 is 5000 and is cut
    // to 3500. From full health the palace so takes 3 to 7 fights at the default, which spans the
    // grades 5 to 1.
    const std::int64_t ratio = std::min(left, std::clamp<std::int64_t>(damage * kPenglaiPalaceFullHealth / health,
                                                                       state.leastBlow, state.leastBlow + 2000));
    // Reported as a win whatever the outcome, as the fight counts by its damage. The bouts are
    // made here, before the count of fights goes up.
    M_QingLongGuan::Challenge reply{
        .ret = static_cast<int>(BATTLE_RESULT::WIN), .report = recordOf(outcome), .boutData = boutsOf(state)};
    ++state.bossFights;
    state.maxRatio = std::max(state.maxRatio, ratio);
    state.maxDamage = std::max(state.maxDamage, damage);
    // A share of 1500 adds 150 to the score.
    state.score += ratio / 10;
    state.palace.enemyHPRatio = left - ratio;
    reply.enemyHPRatio = left - ratio;
    reply.curDamage = damage;
    reply.curHPRatio = ratio;
    reply.maxHPRatio = state.maxRatio;
    reply.maxDamage = state.maxDamage;
    reply.score = state.score;
    GoodsAmounts rewards{{ResType::YUELI, 100 + ratio / 20}, {ResType::SILBER, 20000}};
    // The fight just counted is part of the grade. The stage must change here, since it is what
    // stops the challenge handler from allowing more fights.
    if (left - ratio <= 0) {
        state.palace.state = 3;
        state.palace.evaluat = gradeOfPenglaiPalace(state.bossFights);
        state.palace.playerInfo.unset();
        rewards.push_back({ResType::YUANBAO, 50 * *state.palace.evaluat});
        player.push(M_QingLongGuan::synData, state.palace);
    }
    reply.rewards = grant(player, rewards);
    return reply;
}

M_QingLongGuan::RewardInfo rewardInfoOf(const PalaceState& state) {
    M_QingLongGuan::RewardInfo info{.enemyHPRatio = state.palace.enemyHPRatio.orElse(kPenglaiPalaceFullHealth)};
    for (const QinglongHurtRewardRow& row : config<QinglongHurtRewardRow>()) {
        // Tells just whether a reward was claimed; whether it is reached follows from the health
        // sent along with it.
        info.rewardInfo.push_back({.id = row.id, .finish = state.claimed.contains(row.id) ? 1 : 0});
    }
    return info;
}

bool isReachedPenglaiPalace(const PalaceState& state, const QinglongHurtRewardRow& row) {
    // A reward for 3000 is reached once 7000 or less of the 10000 is left.
    return state.palace.enemyHPRatio.orElse(kPenglaiPalaceFullHealth) <= kPenglaiPalaceFullHealth - row.hurtProportion;
}

GoodsAmounts rewardOfPenglaiPalace(Player& player, const QinglongHurtRewardRow& row) {
    require(!row.hurtReward.empty(), SystemError::db);
    // A step holds a level, a goods id and an amount, and the first whose level reaches the role's
    // own is paid. A role above them all gets the last step, whose length is checked separately
    // because the search may not have tested it.
    const auto step = std::ranges::find_if(row.hurtReward, [&](const std::vector<std::int64_t>& each) {
        return each.size() >= 3 && each[0] >= levelOf(player);
    });
    const std::vector<std::int64_t>& chosen = step != row.hurtReward.end() ? *step : row.hurtReward.back();
    require(chosen.size() >= 3, SystemError::db);
    return {{GoodsId(chosen[1]), chosen[2]}};
}

// Type 1 claims all that is reached and still open, type 2 the one row asked for. In both, the
// goods are looked up before a row is marked as claimed, so bad config raises its error with no
// claim lost.
M_QingLongGuan::Claimed claimPenglaiPalace(Player& player, const M_QingLongGuan::Claim& request) {
    PalaceState& state = stateOfPenglaiPalace(player);
    GoodsAmounts goods;
    if (request.type.orElse(0) == 1) {
        for (const QinglongHurtRewardRow& row : config<QinglongHurtRewardRow>()) {
            if (!isReachedPenglaiPalace(state, row) || state.claimed.contains(row.id)) continue;
            const GoodsAmounts paid = rewardOfPenglaiPalace(player, row);
            goods.insert(goods.end(), paid.begin(), paid.end());
        }
        require(!goods.empty(), QLGError::notReward);
        // Marks in a second pass, after the rewards of all rows were found. Rows claimed earlier
        // are inserted again without effect, as the claims are a set.
        for (const QinglongHurtRewardRow& row : config<QinglongHurtRewardRow>()) {
            if (isReachedPenglaiPalace(state, row)) state.claimed.insert(row.id);
        }
    } else {
        require(request.type.orElse(0) == 2, SystemError::argument);
        const QinglongHurtRewardRow* row = config<QinglongHurtRewardRow>().find(static_cast<int>(request.id.orElse(0)));
        require(row != nullptr, SystemError::argument);
        require(!state.claimed.contains(row->id), QLGError::hadFinish);
        require(isReachedPenglaiPalace(state, *row), QLGError::notReward);
        goods = rewardOfPenglaiPalace(player, *row);
        state.claimed.insert(row->id);
    }
    return {.goodsList = grant(player, goods)};
}

}  // namespace

// Hands out the live state, so a test's changes count at once; nothing is pushed to the client.
M_QingLongGuan::PalaceData& palaceOf(Player& player) {
    return stateOfPenglaiPalace(player).palace;
}

// Jumps to the lines without beating the opponent, at the health given; no try is spent and
// nothing is pushed.
void enterPalaceLines(Player& player, std::int64_t enemyHPRatio) {
    toLines(stateOfPenglaiPalace(player), enemyHPRatio);
}

// Goes straight to the boss, past the stage check and the tries of the challenge handler.
M_QingLongGuan::Challenge fightPalaceBoss(Player& player) {
    return fightBossPenglaiPalace(player, stateOfPenglaiPalace(player));
}

void setPalaceOpponentStrength(Player& player, double strength) {
    stateOfPenglaiPalace(player).opponentStrength = strength;
}

// Also moves the upper limit, which lies 2000 above. At 10000 a single fight clears the palace.
void setPalaceBlow(Player& player, std::int64_t least) {
    stateOfPenglaiPalace(player).leastBlow = least;
}

STANDIN_FEATURE(penglai_palace) {
    on(M_QingLongGuan::getData, [](Player& player) { return stateOfPenglaiPalace(player).palace; });
    on(M_QingLongGuan::getRewardInfo, [](Player& player) { return rewardInfoOf(stateOfPenglaiPalace(player)); });
    on(M_QingLongGuan::getPlayerDiscInfo, [](Player& player) { return lineDisciples(stateOfPenglaiPalace(player)); });
    on(M_QingLongGuan::reqReward, claimPenglaiPalace);
    on(M_QingLongGuan::challenge, [](Player& player) {
        PalaceState& state = stateOfPenglaiPalace(player);
        const std::int64_t stage = state.palace.state.orElse(1);
        // A cleared palace is refused before a try is spent, and stays so until the next day's
        // state.
        require(stage != 3, QLGError::levelPass);
        const NumberType tries{config<PhoenixSingRow>().at(1).timesId};
        // Checked first so that running out gives this error. The opponent and the boss draw on
        // the same counter.
        require(triesLeft(player, tries) >= 1, NumberError::noFreeNumber);
        useTries(player, tries);
        return stage == 1 ? fightOpponent(player, state) : fightBossPenglaiPalace(player, state);
    });
}

}  // namespace cloudstep::standin
