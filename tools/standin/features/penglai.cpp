// The Penglai realm: each role's island of four gates held by the cast and by robots. The grid and the palace have
// files of their own.
#include <algorithm>
#include <array>

#include "game/base/battle_const.h"
#include "game/base/res_type.h"
#include "game/base/unit_config.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "pb/ebi.h"
#include "pb/errors/number.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/penglai.h"
#include "standin/features/penglai_grid.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

constexpr int kGates = 4;
constexpr int kPenglaiPoints = 10;
// For the whole day, not for each gate: getReward hands the tries left on to the next gate.
constexpr int kIslandTries = 6;
// Points of hpRatio that a lost fight still takes off the holder, down to 10: 100, 65, 30, 10.
constexpr std::int64_t kBossHpLoss = 35;

// The links of the island's points, as the map draws them.
const std::array<std::vector<int>, kPenglaiPoints + 1> kIslandLinks{{
    {},
    {4},
    {5},
    {6},
    {7, 1, 5},
    {8, 2, 4, 6},
    {9, 3, 5},
    {10, 4, 8},
    {10, 5, 7, 9},
    {10, 6, 8},
    {8, 7, 9},
}};
// Robots of robot_conf hold some points; their lead disciples are rows of robot_discple_conf.
constexpr std::array<std::int64_t, 3> kRobots{9101, 9102, 9103};
// Paired by index with kRobots, so both lists must keep the same length and order.
constexpr std::array<std::string_view, 3> kPenglaiRobotNames{"云游散修", "东海剑客", "截教门人"};

// Holds the current gate alone; passed gates are replaced. The day of -1 matches no real day, so
// islandOf builds the island at its first use. The wins run on through all gates of the day.
struct IslandState {
    M_Ebi::ChapterData chapter;
    std::int64_t day = -1;
    std::int64_t wins = 0;
    double strength = 1;
};

struct PenglaiState {
    IslandState island;
};

// Follows from the gate and number alone, given the same cast, so a rebuilt gate is the same
// again. The first three points are open from the start; the others wait for defeat to open them.
M_Ebi::Point islandPoint(int gate, int number) {
    const auto& cast = strangers();
    M_Ebi::Point point{.pointId = number,
                       .isDefeat = false,
                       .canChanenge = number <= 3,
                       .score = 20 * gate + 10 * number,
                       .knowledge = Goods{.goodsId = ResType::YUELI, .count = 40 * gate + 15 * number}};
    // Points 1, 4, 7 and 10 are robots, and all are when there is no cast. Gate 1's point 4 takes
    // entry (4 + 1) % 3 = 2, robot 9103, with a fightPoint of 60000 + 25000 + 24000 = 109000.
    const bool robot = number % 3 == 1 || cast.empty();
    if (robot) {
        const std::size_t which = static_cast<std::size_t>(number + gate) % kRobots.size();
        point.isRobot = true;
        point.playerData = PlayerData{.roleId = RoleId(kRobots[which]),
                                      .nickname = std::string(kPenglaiRobotNames[which]),
                                      .level = 40 + gate * 5,
                                      .quality = 2 + (number + gate) % 4,
                                      .icon = 1001 + number % 4,
                                      .fightPoint = 60000 + gate * 25000 + number * 6000,
                                      .godNameLv = 0};
    } else {
        const Stranger& holder = cast[static_cast<std::size_t>(number * 3 + gate) % cast.size()];
        point.isRobot = false;
        point.playerData = holder.player;
        // Replaces the stranger's own figure, so that the power shown climbs with gate and number.
        point.playerData.edit().fightPoint = 70000 + gate * 30000 + number * 7000;
        if (!holder.disciples.empty()) point.playerData.edit().discipleId = GoodsId(holder.disciples.front());
    }
    if (number == kPenglaiPoints) point.playerData.edit().quality = 6;
    return point;
}

M_Ebi::ChapterData gateOf(int gate, std::int64_t tries) {
    M_Ebi::ChapterData chapter{.chapter = gate,
                               .surplusCount = tries,
                               .isAccess = false,
                               .isGetReward = false,
                               .pointId = kPenglaiPoints,
                               .evaluateLevel = 0};
    chapter.chapterRewards = {Goods{.goodsId = ResType::YUELI, .count = 300 * gate},
                              Goods{.goodsId = ResType::SILBER, .count = 20000 * gate}};
    // Pushed in number order, as pointOf finds point n at index n - 1.
    for (int number = 1; number <= kPenglaiPoints; ++number) chapter.teamList.push_back(islandPoint(gate, number));
    return chapter;
}

IslandState& islandOf(Player& player) {
    IslandState& island = player.state<PenglaiState>().island;
    // There is no timer for the new day: the first call after midnight starts again at gate 1 with
    // full tries and no wins. Only strength is carried over, which is why callers come through
    // here and not to the state itself.
    if (island.day != today()) {
        island = {.chapter = gateOf(1, kIslandTries), .day = today(), .strength = island.strength};
    }
    return island;
}

M_Ebi::Point& pointOf(IslandState& island, std::int64_t chapter, std::int64_t number) {
    // Only the current gate can be addressed; a request for a passed or later one is refused.
    require(chapter == island.chapter.chapter.orElse(0), SystemError::argument);
    require(number >= 1 && number <= kPenglaiPoints, SystemError::argument);
    return island.chapter.teamList.edit()[static_cast<std::size_t>(number - 1)];
}

// The grade of the day: by the gates passed and how few tries were lost.
std::int64_t gradeOfPenglai(const IslandState& island) {
    // Wins matter only as none or some. Gate 2 cleared gives 3, gate 4 cleared gives 5, and a day
    // without a win at gate 1 comes to 0 and is raised to 1.
    const std::int64_t gate = island.chapter.chapter.orElse(1);
    const bool cleared = island.chapter.isAccess.orElse(false);
    return std::clamp<std::int64_t>(gate + (cleared ? 1 : 0) - (island.wins == 0 ? 1 : 0), 1, 5);
}

reportmaker::Team holderTeamPenglai(Player& player, const M_Ebi::Point& point, double strength) {
    const PlayerData& holder = point.playerData.orElse({});
    reportmaker::Team team;
    if (point.isRobot.orElse(false)) {
        // A robot fights with the disciple of its painting at its head, as the grid's robots do.
        const RobotRow* robot = config<RobotRow>().find(static_cast<int>(holder.roleId.orElse(RoleId{}).value()));
        team = robotTeamOf(player, holder.nickname.orElse(""), UNIT_CONF_TYPE::ROBOT,
                           penglaiRobotRows(robot ? robot->leadingId : 0, teamOf(player).members.size()));
    } else {
        team = teamOfAnyone(holder.roleId.orElse(RoleId{}).value());
    }
    // A point keeps the wounds of earlier fights, and the later gates are harder.
    const std::int64_t hp = point.hpRatio.orElse(100);
    // Worked out from the score, so it climbs along the points as well as the gates: gate 1's
    // point 1 scores 30, which gives 0 and is raised to 1, while its boss scores 120 and gives 3.
    const std::int64_t gate = std::max<std::int64_t>(1, point.score.orElse(30) / 40);
    for (reportmaker::Fighter& fighter : team.members) {
        // In whole numbers until strength comes in: 1000 hp at a ratio of 65 and a factor of 1
        // gives 650 * 3 / 4 = 487. The floor of 1 keeps a fighter alive at a ratio of 0, as when
        // the lineup of a beaten point is asked for.
        fighter.hp = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(static_cast<double>(fighter.hp * hp / 100 * (2 + gate) / 4) * strength));
        // Wounds do not weaken the attack; only hp follows hpRatio.
        fighter.attack = static_cast<std::int64_t>(static_cast<double>(fighter.attack * (2 + gate) / 4) * strength);
    }
    return team;
}

// Opens the points beyond a beaten one; the boss beaten clears the gate.
void defeat(IslandState& island, M_Ebi::Point& point, Player& player) {
    point.isDefeat = true;
    point.hpRatio = 0;
    ++island.wins;
    const int number = static_cast<int>(point.pointId.orElse(0));
    // The first row of kIslandLinks is an empty filler, so point numbers index it directly.
    // Beating point 2 opens 5; beating 5 marks 2 as open again, which changes nothing, since a
    // beaten point is refused by its isDefeat.
    for (const int next : kIslandLinks[static_cast<std::size_t>(number)]) {
        island.chapter.teamList.edit()[static_cast<std::size_t>(next - 1)].canChanenge = true;
    }
    grant(player, {{point.knowledge->goodsId.orElse(GoodsId{}), point.knowledge->count.orElse(0)}});
    if (number == kPenglaiPoints) island.chapter.isAccess = true;
}

// One fight for a point. The day's run ends with the last try, or with the island cleared.
M_Ebi::Challenge fightPoint(Player& player, IslandState& island, M_Ebi::Point& point) {
    // All three checks come before the fight, so a refused request costs no try.
    require(island.chapter.surplusCount.orElse(0) > 0, NumberError::noFreeNumber);
    require(!island.chapter.isAccess.orElse(false), SystemError::illegalOperation);
    require(point.canChanenge.orElse(false) && !point.isDefeat.orElse(false), SystemError::illegalOperation);
    const reportmaker::Team enemy = holderTeamPenglai(player, point, island.strength);
    const auto outcome = reportmaker::fight(
        {.attacker = teamOf(player), .waves = {enemy}, .sceneId = 3018, .battleType = BATTLE_TYPE::RANKED_GAME});
    // A try is spent whether the fight is won or lost.
    island.chapter.surplusCount = island.chapter.surplusCount.orElse(0) - 1;
    M_Ebi::Challenge reply{.ret = retOf(outcome), .report = recordOf(outcome)};
    std::int64_t seat = 0;
    for (const reportmaker::Fighter& fighter : enemy.members) {
        // After a loss the enemy's remaining health is set by seat, not read from the outcome: 70,
        // 45, 20, then 0. It is for the reply only; the point itself keeps hpRatio.
        const std::int64_t left = outcome.won ? 0 : std::max<std::int64_t>(0, 70 - 25 * seat++);
        reply.hpList.push_back({.confId = GoodsId(fighter.confId), .leftHPRate = left});
    }
    if (outcome.won) {
        defeat(island, point, player);
    } else {
        point.hpRatio = std::max<std::int64_t>(10, point.hpRatio.orElse(100) - kBossHpLoss);
    }
    // Clearing gates 1 to 3 with tries left does not end the run. Either end makes the checks at
    // the top refuse another fight, so this method grants the day's reward once.
    const bool over = island.chapter.surplusCount.orElse(0) <= 0 ||
                      (island.chapter.chapter.orElse(0) == kGates && island.chapter.isAccess.orElse(false));
    if (over) {
        const std::int64_t grade = gradeOfPenglai(island);
        island.chapter.evaluateLevel = grade;
        // Gate 2 cleared with the last try is grade 3: 600 YUELI and 90000 SILBER.
        const GoodsAmounts rewards{{ResType::YUELI, 200 * grade}, {ResType::SILBER, 30000 * grade}};
        reply.evaluateLevel = grade;
        reply.evaluateRewards = grant(player, rewards);
    }
    return reply;
}

M_Ebi::Lineup lineupOfPenglai(Player& player, const M_Ebi::Point& point) {
    M_Ebi::Lineup lineup;
    // Strength 1 will do here, as neither hp nor attack is read from this team.
    const reportmaker::Team team = holderTeamPenglai(player, point, 1);
    const std::int64_t hp = point.hpRatio.orElse(100);
    const std::int64_t power = point.playerData->fightPoint.orElse(0);
    // The holder's power is split evenly, 109000 over five fighters being 21800 each; an empty
    // team would divide by zero.
    const std::int64_t each = team.members.empty() ? 0 : power / std::ssize(team.members);
    for (const reportmaker::Fighter& fighter : team.members) {
        const RobotDiscipleRow* robot =
            fighter.type == UNIT_CONF_TYPE::ROBOT ? config<RobotDiscipleRow>().find(fighter.confId) : nullptr;
        // The robot's row goes first, then the fighter's own quality, then 4 when neither is above
        // 0.
        const int quality = robot && robot->quality > 0 ? robot->quality : fighter.quality;
        lineup.list.push_back({.confId = GoodsId(fighter.confId),
                               .quality = quality > 0 ? quality : 4,
                               .leftHPRate = hp,
                               .fightPoint = each});
    }
    return lineup;
}

void islandHandlers() {
    on(M_Ebi::getChapterData, [](Player& player) { return islandOf(player).chapter; });
    on(M_Ebi::getLineupData, [](Player& player, const M_Ebi::Place& place) {
        IslandState& island = islandOf(player);
        return lineupOfPenglai(player, pointOf(island, place.chapter.orElse(0), place.pointId.orElse(0)));
    });
    on(M_Ebi::chanenge, [](Player& player, const M_Ebi::Place& place) {
        IslandState& island = islandOf(player);
        return fightPoint(player, island, pointOf(island, place.chapter.orElse(0), place.pointId.orElse(0)));
    });
    // Fights from the point on, then on from each point opened, until a loss or the last try.
    on(M_Ebi::continuousChallenge, [](Player& player, const M_Ebi::Continuous& series) {
        require(series.type.orElse(0) == 1 || series.type.orElse(0) == 2, SystemError::argument);
        IslandState& island = islandOf(player);
        std::int64_t number = series.pointId.orElse(0);
        M_Ebi::Challenge last = fightPoint(player, island, pointOf(island, series.chapter.orElse(0), number));
        // A reply has an evaluateLevel only when the day's run is over, which ends both types.
        // Type 1 also stops at a loss; type 2 fights on.
        while (!last.evaluateLevel.has() &&
               (series.type.orElse(0) == 2 || last.ret.orElse(0) == static_cast<int>(BATTLE_RESULT::WIN))) {
            const auto& points = *island.chapter.teamList;
            // Takes the lowest open point that is not beaten, not the one just opened: a win at 3
            // opens 6, but point 1 comes first if it still stands. After a loss, type 2 may so
            // meet the same holder again, with its wounds.
            const auto next = std::ranges::find_if(points, [](const M_Ebi::Point& point) {
                return point.canChanenge.orElse(false) && !point.isDefeat.orElse(false);
            });
            // Without this stop, fightPoint would refuse the cleared gate with an error instead of
            // ending the series.
            if (next == points.end() || island.chapter.isAccess.orElse(false)) break;
            number = next->pointId.orElse(0);
            last = fightPoint(player, island, pointOf(island, island.chapter.chapter.orElse(0), number));
        }
        // Only the last fight is told of, without its report; what the earlier wins gave has
        // already been granted.
        last.report.unset();
        return last;
    });
    // The gate's reward; the next gate follows, with the tries that are left.
    on(M_Ebi::getReward, [](Player& player, const M_Ebi::Place& place) {
        IslandState& island = islandOf(player);
        require(place.chapter.orElse(0) == island.chapter.chapter.orElse(0), SystemError::argument);
        require(island.chapter.isAccess.orElse(false), SystemError::illegalOperation);
        require(!island.chapter.isGetReward.orElse(false), SystemError::illegalOperation);
        grant(player, toAmounts(island.chapter.chapterRewards));
        const std::int64_t gate = island.chapter.chapter.orElse(1);
        if (gate >= kGates) {
            // The last gate stays in place, so this flag refuses a second claim. An earlier gate
            // needs none: the fresh gate that replaces it is not cleared yet.
            island.chapter.isGetReward = true;
            return;
        }
        // Read before gateOf builds the next gate, which starts with a grade of 0. When the last
        // try cleared the gate, the day's grade so stays visible on a next gate with no tries.
        const std::int64_t grade = island.chapter.evaluateLevel.orElse(0);
        island.chapter = gateOf(static_cast<int>(gate + 1), island.chapter.surplusCount.orElse(0));
        island.chapter.evaluateLevel = grade;
    });
}

}  // namespace

M_Ebi::ChapterData& islandChapterOf(Player& player) {
    // Through islandOf, so that a caller never changes a gate of an earlier day.
    return islandOf(player).chapter;
}

void setIslandStrength(Player& player, double strength) {
    // Scales the hp and attack of holders in later fights, and lasts beyond the day because
    // islandOf carries it over.
    islandOf(player).strength = strength;
}

STANDIN_FEATURE(penglai) {
    islandHandlers();
}

}  // namespace cloudstep::standin
