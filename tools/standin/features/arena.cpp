// The arena: a ladder of each server's ranks held by its players, the cast and robots, challenges fought against their
// lineups, five sweeps of a lower opponent, the leaders, and the rank that gates the rank reward shop.
#include "standin/features/arena.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "pb/errors/game.h"
#include "pb/errors/rankedgame.h"
#include "pb/rankedgame.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/mail.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Keeps a ladder of ranks per server and settles challenges, sweeps and leader lists against it. A
// role gets its place the first time it is asked for; a request then names a rank and who was seen
// there, and requireTarget refuses it if the holder has changed. A won challenge of a better rank
// swaps the two seats, while sweeps leave the ladder alone. Ranks without an entry are held by
// robots whose name, squad and power follow from their id alone, so little has to be stored.
constexpr std::int64_t kNewcomerRank = 1500;
constexpr std::int64_t kVeteranRank = 36;
constexpr std::int64_t kArenaFirstRobot = 10000;
// The length of the list with the player's own row in it, so at most 23 - 1 - 5 = 17 rows stand
// above the player.
constexpr std::int64_t kListed = 23;
constexpr std::int64_t kBelow = 5;
constexpr std::int64_t kLeaders = 50;
constexpr std::int64_t kTopTen = 10;
// A player ranked worse than this cannot challenge the top ten.
constexpr std::int64_t kTopTenReach = 20;
constexpr Amount kFightEnergy = 2;
constexpr int kSweeps = 5;
constexpr int kArenaScene = 3006;

const std::vector<std::string> kArenaRobotNames{"乘风客", "石敢当", "风不语", "柳三变", "楚怀瑾", "钟离秋",
                                                "沈砚",   "叶孤鸿", "萧望之", "秦无衣", "陆青崖", "江晚照"};
// The first of a squad is its face: its id and model stand for the robot in lists.
const std::vector<std::vector<int>> kRobotSquads{
    {350025, 350026, 340002}, {350001, 350002, 340011}, {350007, 350008, 330001}, {350011, 340013, 330002}};

// A robot keeps its id wherever it is moved to.
struct ArenaSeat {
    // Zero means that a robot holds the seat; code here tests this field first and reads robotId
    // only then.
    std::int64_t roleId = 0;
    std::int64_t robotId = 0;
};

struct Ladder {
    std::map<std::int64_t, ArenaSeat> byRank;  // Ranks not listed hold the robot of their own number.

    ArenaSeat at(std::int64_t rank) const {
        const auto seat = byRank.find(rank);
        // Rank 7 without an entry gives robot 10007.
        return seat != byRank.end() ? seat->second : ArenaSeat{.robotId = kArenaFirstRobot + rank};
    }
    std::int64_t rankOfRole(std::int64_t roleId) const {
        // Looks through the listed seats in order of rank; 0 means that the role has no place yet,
        // as ranks start at 1.
        for (const auto& [rank, seat] : byRank) {
            if (seat.roleId == roleId) return rank;
        }
        return 0;
    }
    void swap(std::int64_t first, std::int64_t second) {
        // Copied before the first seat is overwritten. Both ranks get entries, so a beaten robot
        // keeps its id: a role at 1500 that takes 1495 leaves robot 11495 at 1500.
        const ArenaSeat a = at(first);
        byRank[first] = at(second);
        byRank[second] = a;
    }
};

// Each server's own, as a ranking is: the roles of one account on two servers never meet in it.
struct Ladders {
    std::map<std::int64_t, Ladder> byServer;
};

Ladder& ladder(std::int64_t serverId) {
    Ladder& shared = service<Ladders>().byServer[serverId];
    // An empty map marks a ladder not used yet, so the cast is seated once, before anyone else.
    if (shared.byRank.empty()) {
        // The cast holds the top of the ladder, a rank or two apart.
        std::int64_t rank = 1;
        for (const Stranger& stranger : strangers()) {
            shared.byRank[rank] = {.roleId = stranger.player.roleId->value()};
            // Gives the ranks 1, 2, 3, 4, 5, 6, 8, 10 and so on; robots hold the gaps.
            rank += rank < 6 ? 1 : 2;
        }
    }
    return shared;
}

std::int64_t robotPower(std::int64_t robotId) {
    // The rank that the robot started from, so its strength stays with it when it is swapped
    // elsewhere.
    const std::int64_t origin = std::max<std::int64_t>(1, robotId - kArenaFirstRobot);
    // Falls off with the starting rank: robot 10001 has 20000 + 3000000 / 21 = 162857, robot 11500
    // has 20000 + 3000000 / 1520 = 21973.
    return 20000 + 3'000'000 / (origin + 20);
}

const std::vector<int>& squadOfArena(std::int64_t robotId) {
    return kRobotSquads[static_cast<size_t>(robotId) % kRobotSquads.size()];
}

PlayerData robotDataArena(std::int64_t robotId) {
    const std::int64_t power = robotPower(robotId);
    // Robot 10001 comes to level 54, and to quality 5 after its 6 is clamped; robot 11500 would be
    // level 7 and is raised to 12, with quality 2.
    const std::int64_t level = std::clamp<std::int64_t>(power / 3000, 12, 58);
    return {.nickname = kArenaRobotNames[static_cast<size_t>(robotId) % kArenaRobotNames.size()],
            .level = level,
            .quality = std::clamp<std::int64_t>(2 + power / 40000, 2, 5),
            .fightPoint = power,
            .godNameLv = 0,
            .discipleId = GoodsId(squadOfArena(robotId).front())};
}

int modelOf(int goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(GoodsId(goodsId));
    return row ? row->model : 0;
}

M_RankedGame::Opponent opponentAt(std::int64_t serverId, std::int64_t rank) {
    const ArenaSeat seat = ladder(serverId).at(rank);
    M_RankedGame::Opponent opponent{.rank = rank};
    if (seat.roleId) {
        const std::optional<PlayerData> data = anyoneById(seat.roleId);
        opponent.roleId = RoleId(seat.roleId);
        // A role whose data is not found still takes its row, with its rank and id but no player
        // data set here.
        if (data) opponent.playerData = *data;
        opponent.modelId = leaderModelOf(seat.roleId);
        return opponent;
    }
    opponent.robotId = seat.robotId;
    opponent.playerData = robotDataArena(seat.robotId);
    opponent.modelId = modelOf(squadOfArena(seat.robotId).front());
    return opponent;
}

// A role new to the arena takes the first free rank from the bottom of the newcomers' band.
std::int64_t placeOfArena(Player& player) {
    Ladder& shared = ladder(player.serverId());
    // A role already seated keeps its rank, so calling this again is harmless; handlers call it
    // first to seat a newcomer.
    if (const std::int64_t rank = shared.rankOfRole(player.roleId())) return rank;
    std::int64_t rank = player.isVeteran() ? kVeteranRank : kNewcomerRank;
    while (shared.at(rank).roleId) ++rank;
    // The search passes over ranks held by roles only. A robot found at the rank is replaced, not
    // moved elsewhere.
    shared.byRank[rank] = {.roleId = player.roleId()};
    return rank;
}

// Places above the player, closer together near it, then a few below.
std::vector<std::int64_t> listedRanks(std::int64_t own) {
    std::vector<std::int64_t> ranks;
    // At rank 1 this is 0, so the loop is skipped and the division by it never happens.
    const std::int64_t above = std::min<std::int64_t>(own - 1, kListed - 1 - kBelow);
    for (std::int64_t step = above; step >= 1; --step) {
        // The distance grows with the square of the step. From rank 1500, step 17 reaches 1499 up,
        // to rank 1, while step 1 goes round(1499 / 289) = 5 up, to 1495.
        const double share = static_cast<double>(step) / static_cast<double>(above);
        const auto rank =
            own - std::max<std::int64_t>(step, std::llround(share * share * static_cast<double>(own - 1)));
        // Steps run from the farthest to the nearest, and this keeps the ranks strictly rising
        // with none listed twice.
        if (ranks.empty() || rank > ranks.back()) ranks.push_back(rank);
    }
    ranks.push_back(own);
    // Fills the list up to its length, so a player near the top sees more below: rank 1 gets the
    // ranks 2 to 23.
    for (std::int64_t next = own + 1; std::ssize(ranks) < kListed; ++next) ranks.push_back(next);
    return ranks;
}

M_RankedGame::ChallengeList challengeList(Player& player) {
    const std::int64_t own = placeOfArena(player);
    M_RankedGame::ChallengeList list{.myRank = own};
    for (const std::int64_t rank : listedRanks(own)) list.list.push_back(opponentAt(player.serverId(), rank));
    return list;
}

reportmaker::Team teamOfSeat(Player& player, const ArenaSeat& seat) {
    if (seat.roleId) return teamOfAnyone(seat.roleId);
    // A robot fights with the squad that its lineup shows, weaker than the player's own disciples.
    reportmaker::Team team = robotTeamOf(player, *robotDataArena(seat.robotId).nickname, UNIT_CONF_TYPE::DISCIPLE,
                                         squadOfArena(seat.robotId));
    for (reportmaker::Fighter& fighter : team.members) {
        // Multiplied before dividing, since 6 / 10 alone is 0 in whole numbers; an attack of 100
        // becomes 60.
        fighter.attack = fighter.attack * 6 / 10;
        fighter.hp = fighter.hp * 6 / 10;
    }
    return team;
}

// The target must still hold the rank that the player saw it at.
ArenaSeat requireTarget(Player& player, const M_RankedGame::Target& target) {
    const ArenaSeat seat = ladder(player.serverId()).at(target.crank);
    // A role is matched by role id, anyone else by robot id. Seats of roles carry robot id 0, so a
    // robot's rank that a role has since taken no longer matches.
    const bool same = target.roleId.has() ? seat.roleId == target.roleId->value() : seat.robotId == *target.robotId;
    require(target.crank > 0 && same, RankedGameError::rankChangeRefresh);
    require(seat.roleId != player.roleId(), SystemError::argument);
    return seat;
}

GoodsAmounts challengeRewards(bool won, int level) {
    GoodsAmounts rewards{
        {ResType::LJSW, won ? 20 : 10}, {ResType::SILBER, 1000 + 100 * level}, {ResType::EXP, 50 + 5 * level}};
    if (won) rewards.push_back({GoodsId(101003), 2});
    return rewards;
}

M_RankedGame::ChallengeReply challengeArena(Player& player, const M_RankedGame::Target& target) {
    const std::int64_t own = placeOfArena(player);
    const ArenaSeat seat = requireTarget(player, target);
    // Rank 21 is refused against rank 10, rank 20 is not.
    require(!(target.crank <= kTopTen && own > kTopTenReach), SystemError::argument);
    // Spent after the checks and before the fight, so a refused request costs nothing and a lost
    // fight costs the same as a won one.
    spend(player, {{ResType::JINGLI, kFightEnergy}});
    const auto outcome = reportmaker::fight({.attacker = teamOf(player),
                                             .waves = {teamOfSeat(player, seat)},
                                             .sceneId = kArenaScene,
                                             .battleType = BATTLE_TYPE::RANKED_GAME});
    M_RankedGame::ChallengeReply reply{.report = recordOf(outcome), .newRank = own, .ret = retOf(outcome)};
    const int level = levelOf(player);
    reply.chalRewars = grant(player, challengeRewards(outcome.won, level));
    // A loss keeps the base rewards granted above but gets no drop and no change of rank.
    if (!outcome.won) return reply;
    reply.dropRewards = grant(player, {rollDrop(level < 40 ? 401 : 402)});
    // Beating someone ranked lower gives the rewards but moves nobody.
    if (target.crank < own) {
        ladder(player.serverId()).swap(own, target.crank);
        reply.newRank = *target.crank;
        // Climbing from 1500 to 1495 gives 10 + 5 = 15 YUANBAO; a climb of 500 ranks or more gives
        // 510.
        const Amount rise = std::min<Amount>(own - target.crank, 500);
        reply.rankUpReawrds = grant(player, {{ResType::YUANBAO, 10 + rise}});
    }
    return reply;
}

M_RankedGame::SweepReply sweepArena(Player& player, const M_RankedGame::Target& target) {
    const std::int64_t own = placeOfArena(player);
    requireTarget(player, target);
    // A larger number is a lower place, so only opponents below the player can be swept.
    require(target.crank > own, SystemError::argument);
    // All five fights are paid for at once, 10 in total, so a sweep runs whole or not at all.
    spend(player, {{ResType::JINGLI, kFightEnergy * kSweeps}});
    M_RankedGame::SweepReply reply;
    const int level = levelOf(player);
    for (int fight = 0; fight < kSweeps; ++fight) {
        // No fight is simulated: each of the five counts as won and rolls its own drop.
        reply.list.push_back({.chalRewars = grant(player, challengeRewards(true, level)),
                              .dropRewards = grant(player, {rollDrop(level < 40 ? 401 : 402)}),
                              .ret = static_cast<int>(BATTLE_RESULT::WIN)});
    }
    return reply;
}

// What a spirit pill gives, for sweeps that may refill.
constexpr GoodsId kSpiritPill{113002};

// The assistant sweeps the opponent just below the player, as many times as its record asks and the spirit allows.
std::vector<M_Role::XZSRow> aideSweepArena(Player& player, const M_Role::Scheme& record) {
    const std::int64_t below = placeOfArena(player) + 1;
    // The target is built from the seat as it stands now, in the form a client would send, so it
    // passes the check in sweepArena.
    const ArenaSeat seat = ladder(player.serverId()).at(below);
    M_RankedGame::Target target{.crank = below};
    if (seat.roleId) {
        target.roleId = RoleId(seat.roleId);
    } else {
        target.robotId = seat.robotId;
    }
    const Amount cost = kFightEnergy * kSweeps;
    const GoodsRow& pill = config<GoodsRow>().at(kSpiritPill);
    Amount done = 0;
    GoodsAmounts gained;
    // A record that asks for 0 times still gets one sweep.
    for (; done < std::max<Amount>(record.times, 1); ++done) {
        // Takes pills one at a time until a sweep can be paid or none are left, and only when the
        // record's flag allows it.
        while (record.flag && resourceOf(player, ResType::JINGLI) < cost && countOf(player, kSpiritPill) > 0) {
            spend(player, {{kSpiritPill, 1}});
            changeResources(player, {{ResType::JINGLI, pill.param2}});
        }
        // Stops before sweepArena would refuse, because a refusal would lose the row of the sweeps
        // already done. With 25 spirit, no refills and 5 times asked, two sweeps run and 5 spirit
        // stays.
        if (resourceOf(player, ResType::JINGLI) < cost) break;
        const M_RankedGame::SweepReply reply = sweepArena(player, target);
        for (const auto& fight : *reply.list) {
            for (const GoodsAmount& goods : toAmounts(*fight.chalRewars)) gained.push_back(goods);
            for (const GoodsAmount& goods : toAmounts(*fight.dropRewards)) gained.push_back(goods);
        }
    }
    // Running short is a refusal only when not one sweep could be paid.
    require(done > 0, GameError::resourceNotEnough);
    return aideRows(AideType::Doufa, done, gained);
}

M_RankedGame::EnemyLineup lineupOfArena(Player& player, const M_RankedGame::Target& target) {
    const ArenaSeat seat = requireTarget(player, target);
    M_RankedGame::EnemyLineup lineup;
    if (seat.roleId) {
        // Each disciple in the lineup carries the name of the role that owns it.
        const std::string nickname = *lineupShowOf(seat.roleId).nickname;
        for (const auto& [position, grid] : lineupSeatsOf(seat.roleId)) {
            lineup.list.push_back({.index = position.value(),
                                   .confId = grid.discConfId,
                                   .quality = grid.quality,
                                   .nickname = nickname,
                                   .fightPoint = grid.fightPoint});
        }
        return lineup;
    }
    const PlayerData robot = robotDataArena(seat.robotId);
    std::int64_t index = 1;
    for (const int goodsId : squadOfArena(seat.robotId)) {
        // The robot's power is split evenly over its squad of three, so 162857 shows as 54285
        // each.
        lineup.list.push_back({.index = index++,
                               .confId = GoodsId(goodsId),
                               .quality = robot.quality,
                               .nickname = robot.nickname,
                               .fightPoint = *robot.fightPoint / 3});
    }
    return lineup;
}

M_RankedGame::RankList leaders(Player& player) {
    M_RankedGame::RankList list{.myRank = placeOfArena(player)};
    // Always the first ranks, robots included; the player's own rank is sent apart, as it may lie
    // beyond them.
    for (std::int64_t rank = 1; rank <= kLeaders; ++rank) {
        list.list.push_back({.playerData = *opponentAt(player.serverId(), rank).playerData});
    }
    return list;
}

}  // namespace

std::int64_t arenaRankOf(Player& player) {
    return placeOfArena(player);
}

void setArenaRank(Player& player, std::int64_t rank) {
    // Whoever held the wanted rank moves to the player's old one, so nobody drops off the ladder.
    // The role is seated first if it had no place.
    ladder(player.serverId()).swap(placeOfArena(player), rank);
}

void swapArenaRanks(std::int64_t serverId, std::int64_t first, std::int64_t second) {
    ladder(serverId).swap(first, second);
}

STANDIN_FEATURE(arena) {
    on(M_RankedGame::reqChallengeList, challengeList);
    on(M_RankedGame::challenge, challengeArena);
    on(M_RankedGame::fastChallenge, sweepArena);
    addAidePlay(AideType::Doufa, aideSweepArena);
    on(M_RankedGame::getEmBattle, lineupOfArena);
    on(M_RankedGame::getRankList, leaders);
    onVeteran([](Player& player) {
        const GoodsAmounts reward{{ResType::LJSW, 420}, {GoodsId(101003), 40}, {ResType::SILBER, 220000}};
        sendReward(player, "斗法奖励", "上仙在斗法中位列前茅，特奉上排名奖励。", reward);
    });
}

}  // namespace cloudstep::standin
