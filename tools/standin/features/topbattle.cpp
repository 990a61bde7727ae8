// The top battle: each role's score and three groups, matching against another player who is matching or else
// against a robot taken from the cast, the three battles fought at once and sent in one push, and the daily reward
// of the stage.
#include "standin/features/topbattle.h"

#include <algorithm>
#include <deque>
#include <map>

#include "game/base/number_const.h"
#include "game/base/res_type.h"
#include "game/challenges/topbattle/sanzhenrong_config.h"
#include "pb/errors/number.h"
#include "pb/errors/threelineup.h"
#include "pb/threelineup.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/lineup.h"
#include "standin/features/number.h"
#include "standin/features/people.h"

namespace cloudstep::standin {
namespace {

constexpr int kTopbattleGroups = 3;
constexpr int kSeatsPerGroup = 2;
constexpr double kTopbattleRobotAfter = 3;
constexpr double kTopbattlePairAfter = 1;
constexpr double kFoughtAfter = 2;
constexpr Amount kVeteranScore = 490;
constexpr int kTopbattleScene = 3018;

using Group = std::vector<M_ThreeLineup::Seat>;

struct TopBattleState {
    Amount score = 0;
    bool gotDaily = false;
    bool matching = false;
    bool matched = false;
    int matchesThisWeek = 0;
    std::vector<Group> groups;
    std::int64_t enemyRobot = 0;  // The cast member that stands in as the opponent, when no player does.
    int round = 0;                // Each matching counts one, so that a stale timer does nothing.
    std::int64_t match = 0;       // The match with another player that it is in, while matched.
    std::int64_t taking = 0;      // The one it took from the waiting, until the two are paired.
};

struct Waiting {
    std::deque<std::int64_t> roleIds;
    std::int64_t matches = 0;
};

TopBattleState& stateOfTopbattle(Player& player) {
    TopBattleState& state = player.state<TopBattleState>();
    if (state.groups.empty()) {
        state.groups.resize(kTopbattleGroups);
        size_t place = 0;
        for (const LineupGrid* grid : fightersOf(player)) {
            // The aid, last of the fighters, sits in no group.
            if (place >= static_cast<size_t>(kTopbattleGroups * kSeatsPerGroup)) break;
            const size_t group = place++ / kSeatsPerGroup;
            state.groups[group].push_back({.idx = grid->idx->value(), .xinfaType = 0});
        }
    }
    return state;
}

const ThreeLineupLevelRow& stageOfTopbattle(Amount score) {
    const Table<ThreeLineupLevelRow>& stages = config<ThreeLineupLevelRow>();
    const ThreeLineupLevelRow* stage = &*stages.begin();
    for (const ThreeLineupLevelRow& row : stages) {
        if (row.score > score) break;
        stage = &row;
    }
    return *stage;
}

M_ThreeLineup::Data dataOfTopbattle(Player& player) {
    TopBattleState& state = stateOfTopbattle(player);
    return {.score = state.score, .gotDaily = state.gotDaily, .todayScore = state.score};
}

// A group's team: the fighters of the player's lineup whose grids sit in it, in seat order.
reportmaker::Team groupTeam(Player& player, const Group& group) {
    reportmaker::Team team{.name = shownNameOf(player)};
    for (const M_ThreeLineup::Seat& seat : group) {
        for (const LineupGrid* grid : fightersOf(player)) {
            if (grid->idx->value() != *seat.idx) continue;
            const Item& disciple = itemOf(player, *grid->discItemId);
            for (const reportmaker::Fighter& fighter : teamOf(player).members) {
                if (fighter.confId == static_cast<int>(disciple.goodsId.value())) team.members.push_back(fighter);
            }
        }
    }
    return team;
}

// A robot's three groups: the cast member's disciples, much weaker than a player's.
std::vector<reportmaker::Team> robotTeams(std::int64_t roleId) {
    reportmaker::Team whole = teamOfAnyone(roleId);
    std::vector<reportmaker::Team> teams(kTopbattleGroups, reportmaker::Team{.name = whole.name});
    for (size_t place = 0; place < whole.members.size(); ++place) {
        reportmaker::Fighter fighter = whole.members[place];
        fighter.attack = fighter.attack * 3 / 10;
        fighter.hp = fighter.hp * 3 / 10;
        teams[std::min<size_t>(place / kSeatsPerGroup, kTopbattleGroups - 1)].members.push_back(fighter);
    }
    return teams;
}

std::vector<reportmaker::Team> playerTeams(Player& player) {
    std::vector<reportmaker::Team> teams;
    for (const Group& group : stateOfTopbattle(player).groups) teams.push_back(groupTeam(player, group));
    return teams;
}

// A player's disciples by their goods id, at the power their lineup grids give them.
std::map<int, Amount> powersOf(Player& player) {
    std::map<int, Amount> powers;
    for (const LineupGrid* grid : fightersOf(player)) {
        powers[static_cast<int>(itemOf(player, *grid->discItemId).goodsId.value())] = *grid->fightPoint;
    }
    return powers;
}

// The opponent's cards: a player's disciples at the power that player sees for them, a robot's by its strength.
M_ThreeLineup::Match matchOf(const PlayerData& enemy, const std::vector<reportmaker::Team>& teams,
                             const std::map<int, Amount>& powers = {}) {
    M_ThreeLineup::Match match{
        .enemyData = M_ThreeLineup::Enemy{.nickname = *enemy.nickname, .quality = *enemy.quality, .icon = *enemy.icon}};
    for (const reportmaker::Team& team : teams) {
        for (const reportmaker::Fighter& fighter : team.members) {
            const auto known = powers.find(fighter.confId);
            match.lineup.push_back({.confId = GoodsId(fighter.confId),
                                    .level = fighter.level,
                                    .fightPoint = known != powers.end()
                                                      ? known->second
                                                      : (fighter.attack + fighter.defence) * 10 + fighter.hp});
        }
    }
    return match;
}

// Fights group against group; the left side attacks in every report.
M_ThreeLineup::Result fightAll(std::int64_t left, std::int64_t right, const std::vector<reportmaker::Team>& lefts,
                               const std::vector<reportmaker::Team>& rights) {
    M_ThreeLineup::Result result{.roleIds = std::vector<std::int64_t>{left, right}};
    for (int group = 0; group < kTopbattleGroups; ++group) {
        const reportmaker::Team& mine = lefts[static_cast<size_t>(group)];
        const reportmaker::Team& theirs = rights[static_cast<size_t>(group)];
        M_ThreeLineup::Step step;
        if (mine.members.empty() || theirs.members.empty()) {
            // A side without members loses the battle unfought.
            step.result = std::vector<std::int64_t>{mine.members.empty() ? 0 : 1, mine.members.empty() ? 1 : 0};
        } else {
            const auto outcome = reportmaker::fight({.attacker = mine,
                                                     .waves = {theirs},
                                                     .sceneId = kTopbattleScene,
                                                     .battleType = BATTLE_TYPE::RANKED_GAME});
            step.result = std::vector<std::int64_t>{outcome.won ? 1 : 0, outcome.won ? 0 : 1};
            step.report = recordOf(outcome);
        }
        result.resultList.push_back(step);
    }
    return result;
}

// Moves the score by the stage's win or loss, grants what the stage gives for it, and gives the change.
Amount settleTopbattle(Player& player, bool won) {
    TopBattleState& state = stateOfTopbattle(player);
    const ThreeLineupLevelRow& stage = stageOfTopbattle(state.score);
    const Amount change = won ? stage.winScore : std::max<Amount>(stage.loseScore, -state.score);
    grant(player, won ? stage.rankWinReward : stage.rankReward);
    state.score += change;
    state.matching = false;
    state.matched = false;
    ++state.matchesThisWeek;
    return change;
}

bool leftWon(const M_ThreeLineup::Result& result) {
    std::int64_t left = 0;
    std::int64_t right = 0;
    for (const M_ThreeLineup::Step& step : *result.resultList) {
        left += step.result->at(0);
        right += step.result->at(1);
    }
    return left > right;
}

void playAgainstRobotTopbattle(Player& player, int round) {
    TopBattleState& state = stateOfTopbattle(player);
    if (!state.matching || state.matched || state.round != round) return;
    std::erase(service<Waiting>().roleIds, player.roleId());
    const auto& cast = strangers();
    const Stranger& robot = cast[static_cast<size_t>(player.roleId() + state.round) % cast.size()];
    state.matched = true;
    state.enemyRobot = robot.player.roleId->value();
    useTries(player, NumberType::NUM_SANZHENRONG);
    const std::vector<reportmaker::Team> theirs = robotTeams(state.enemyRobot);
    player.push(M_ThreeLineup::onMatchingSuc, matchOf(robot.player, theirs));
    player.after(kFoughtAfter, [round, theirs](Player& self) {
        TopBattleState& later = stateOfTopbattle(self);
        if (!later.matched || later.round != round) return;
        M_ThreeLineup::Result result = fightAll(self.roleId(), later.enemyRobot, playerTeams(self), theirs);
        const Amount change = settleTopbattle(self, leftWon(result));
        result.getScore = std::vector<std::int64_t>{change, 0};
        self.push(M_ThreeLineup::onBattleOver, result);
    });
}

// The side of that match, while it is still in it.
Player* sideIn(std::int64_t roleId, std::int64_t match) {
    Player* side = findPlayer(roleId);
    return side && stateOfTopbattle(*side).matched && stateOfTopbattle(*side).match == match ? side : nullptr;
}

// The teams are taken as they stand at the match, so its battles are fought for whichever side is still in it: a
// side is never held matched for want of the other, and each that is there is settled and can match again.
void pair(Player& left, Player& right) {
    const std::int64_t match = ++service<Waiting>().matches;
    for (Player* side : {&left, &right}) {
        stateOfTopbattle(*side).matched = true;
        stateOfTopbattle(*side).match = match;
        useTries(*side, NumberType::NUM_SANZHENRONG);
    }
    const std::vector<reportmaker::Team> lefts = playerTeams(left);
    const std::vector<reportmaker::Team> rights = playerTeams(right);
    left.push(M_ThreeLineup::onMatchingSuc, matchOf(playerDataOf(right), rights, powersOf(right)));
    right.push(M_ThreeLineup::onMatchingSuc, matchOf(playerDataOf(left), lefts, powersOf(left)));
    const std::int64_t leftId = left.roleId();
    const std::int64_t rightId = right.roleId();
    left.after(kFoughtAfter, [leftId, rightId, match, lefts, rights](Player&) {
        Player* const leftSide = sideIn(leftId, match);
        Player* const rightSide = sideIn(rightId, match);
        if (!leftSide && !rightSide) return;
        M_ThreeLineup::Result result = fightAll(leftId, rightId, lefts, rights);
        const bool won = leftWon(result);
        result.getScore = std::vector<std::int64_t>{leftSide ? settleTopbattle(*leftSide, won) : 0,
                                                    rightSide ? settleTopbattle(*rightSide, !won) : 0};
        if (leftSide) leftSide->push(M_ThreeLineup::onBattleOver, result);
        // The right side sees the same battles from the other end.
        M_ThreeLineup::Result mirrored = result;
        for (M_ThreeLineup::Step& step : mirrored.resultList) {
            if (step.report.has()) step.report.edit().changeAttacker = true;
        }
        if (rightSide) rightSide->push(M_ThreeLineup::onBattleOver, mirrored);
    });
}

// One who was taken from the waiting by another who then went no further waits again first, as he did.
void waitAgainTopbattle(std::int64_t roleId) {
    Player* waiter = findPlayer(roleId);
    std::deque<std::int64_t>& waiting = service<Waiting>().roleIds;
    if (!waiter || !stateOfTopbattle(*waiter).matching || stateOfTopbattle(*waiter).matched) return;
    if (std::ranges::count(waiting, roleId) == 0) waiting.push_front(roleId);
}

void waitForAMatchTopbattle(Player& player, int round) {
    service<Waiting>().roleIds.push_back(player.roleId());
    player.after(kTopbattleRobotAfter, [round](Player& self) { playAgainstRobotTopbattle(self, round); });
}

void startMatching(Player& player) {
    TopBattleState& state = stateOfTopbattle(player);
    require(!state.matching, ThreeLineupError::inMatching);
    require(triesLeft(player, NumberType::NUM_SANZHENRONG) >= 1, NumberError::noFreeNumber);
    state.matching = true;
    state.matched = false;
    const int round = ++state.round;
    std::deque<std::int64_t>& waiting = service<Waiting>().roleIds;
    std::erase_if(waiting, [](std::int64_t roleId) {
        Player* other = findPlayer(roleId);
        return !other || !stateOfTopbattle(*other).matching || stateOfTopbattle(*other).matched;
    });
    if (!waiting.empty()) {
        Player* other = findPlayer(waiting.front());
        waiting.pop_front();
        const std::int64_t otherId = other->roleId();
        state.taking = otherId;
        player.after(kTopbattlePairAfter, [otherId, round](Player& self) {
            if (!stateOfTopbattle(self).matching || stateOfTopbattle(self).round != round) return;
            stateOfTopbattle(self).taking = 0;
            Player* waiter = findPlayer(otherId);
            const bool waits = waiter && stateOfTopbattle(*waiter).matching && !stateOfTopbattle(*waiter).matched;
            // One who was matched meanwhile, as another took him, leaves the one he took waiting as he was.
            if (stateOfTopbattle(self).matched) return waitAgainTopbattle(otherId);
            // One who stopped waiting meanwhile leaves the player waiting as if no one had been there.
            if (!waits) return waitForAMatchTopbattle(self, round);
            pair(*waiter, self);
        });
        return;
    }
    waitForAMatchTopbattle(player, round);
}

void cancelMatching(Player& player) {
    TopBattleState& state = stateOfTopbattle(player);
    require(state.matching && !state.matched, SystemError::argument);
    state.matching = false;
    std::erase(service<Waiting>().roleIds, player.roleId());
    if (const std::int64_t taken = std::exchange(state.taking, 0)) waitAgainTopbattle(taken);
}

Group& groupAt(Player& player, std::int64_t group) {
    require(group >= 1 && group <= kTopbattleGroups, SystemError::argument);
    return stateOfTopbattle(player).groups[static_cast<size_t>(group - 1)];
}

M_ThreeLineup::Seat& seatAt(Player& player, std::int64_t group, std::int64_t idx) {
    Group& seats = groupAt(player, group);
    require(idx >= 1 && idx <= std::ssize(seats), SystemError::argument);
    return seats[static_cast<size_t>(idx - 1)];
}

void changeOrder(Player& player, const M_ThreeLineup::Move& move) {
    require(!stateOfTopbattle(player).matching, ThreeLineupError::inMatching);
    const M_ThreeLineup::Seat moved = seatAt(player, move.srcGroup, move.srcIdx);
    Group& to = groupAt(player, move.dstGroup);
    const bool sameGroup = move.srcGroup == move.dstGroup;
    require(move.dstIdx >= 1 && move.dstIdx <= std::ssize(to) + (sameGroup ? 0 : 1), SystemError::argument);
    Group& from = groupAt(player, move.srcGroup);
    if (!sameGroup && move.dstIdx <= std::ssize(to)) {
        // Onto a member of another group: the two change places.
        std::swap(seatAt(player, move.srcGroup, move.srcIdx), to[static_cast<size_t>(move.dstIdx - 1)]);
        return;
    }
    from.erase(from.begin() + (move.srcIdx - 1));
    to.insert(to.begin() + (move.dstIdx - 1), moved);
}

void changeXinfa(Player& player, const M_ThreeLineup::XinfaChange& change) {
    M_ThreeLineup::Seat& seat = seatAt(player, change.group, change.idx);
    if (change.xinfaType != 0) {
        for (Group& group : stateOfTopbattle(player).groups) {
            for (M_ThreeLineup::Seat& other : group) {
                if (other.xinfaType == change.xinfaType) other.xinfaType = 0;
            }
        }
    }
    seat.xinfaType = *change.xinfaType;
}

void swapXinfa(Player& player, const M_ThreeLineup::Move& move) {
    M_ThreeLineup::Seat& first = seatAt(player, move.srcGroup, move.srcIdx);
    M_ThreeLineup::Seat& second = seatAt(player, move.dstGroup, move.dstIdx);
    std::swap(first.xinfaType, second.xinfaType);
}

void dailyReward(Player& player) {
    TopBattleState& state = stateOfTopbattle(player);
    require(state.matchesThisWeek > 0, ThreeLineupError::weekNoFight);
    require(!state.gotDaily, SystemError::argument);
    state.gotDaily = true;
    player.push(M_ThreeLineup::synData, {.gotDaily = true});
    grant(player, {stageOfTopbattle(state.score).dayReward});
}

}  // namespace

void setTopBattleScore(Player& player, Amount score) {
    stateOfTopbattle(player).score = score;
}

Amount topBattleScoreOf(Player& player) {
    return stateOfTopbattle(player).score;
}

int topBattleStageOf(Player& player) {
    return stageOfTopbattle(stateOfTopbattle(player).score).id;
}

void setTopBattleGroup(Player& player, int group, std::vector<GridId> grids) {
    Group& seats = stateOfTopbattle(player).groups.at(static_cast<size_t>(group - 1));
    seats.clear();
    for (const GridId grid : grids) seats.push_back({.idx = grid.value(), .xinfaType = 0});
}

STANDIN_FEATURE(topbattle) {
    on(M_ThreeLineup::reqData,
       [](Player& player, const M_ThreeLineup::DataRequest&) { return dataOfTopbattle(player); });
    on(M_ThreeLineup::reqEmbattle, [](Player& player) {
        M_ThreeLineup::Embattle reply;
        for (const Group& group : stateOfTopbattle(player).groups) reply.embattle.push_back({.list = group});
        return reply;
    });
    on(M_ThreeLineup::startMatching, startMatching);
    on(M_ThreeLineup::cancelMatching, cancelMatching);
    on(M_ThreeLineup::leave, cancelMatching);
    on(M_ThreeLineup::changeOrder, changeOrder);
    on(M_ThreeLineup::changeXinfa, changeXinfa);
    on(M_ThreeLineup::swapXinfa, swapXinfa);
    on(M_ThreeLineup::reqDailyReward, dailyReward);
    onVeteran([](Player& player) {
        TopBattleState& state = stateOfTopbattle(player);
        state.score = kVeteranScore;
        state.matchesThisWeek = 1;
        grant(player, {{ResType::GONGXUN, 3000}, {ResType::WEIWANG, 1200}});
    });
}

}  // namespace cloudstep::standin
