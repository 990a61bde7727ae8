// The kill-star boss, one for each whole server, fought by its roles alone: each day it comes at the appearance time of
// killstar_conf into a made-up player's homeland and escapes half an hour later, its HP falling with time; in the night
// window an event sets another off. Every role may challenge it, paying the step of the cost table or a try, and waits
// out a cooldown; the damage counts for the personal and the alliance rankings, and every challenge pays a little.
#include <algorithm>
#include <map>

#include "game/base/fuben_config.h"
#include "game/homeland/killstar/killstar_config.h"
#include "pb/errors/killstar.h"
#include "pb/killstar.h"
#include "runtime/config.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/homeland.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Keeps two bosses a day for each server in shared service state, set up when first asked for that
// day, and a player's challenges of the present boss in the player's own state. No HP is stored: a
// boss stands from its begin to its end, and what is left follows from the clock. Requests find
// the boss through standing or lastCome; a challenge pays, fights and books its damage, and
// bossRecordOf turns the shared damage into rankings as one player sees them.
constexpr std::int64_t kStays = 1800;
constexpr std::int64_t kNightDelay = 1800;  // After the night window opens, an event sets a boss off.
constexpr std::int64_t kKillstarCooldown = 30;
// Per cent of the fight's damage that is booked: 1000 dealt counts as 1500.
constexpr std::int64_t kHurtRatio = 150;
constexpr GoodsId kKillstarSilver{100001};

struct Boss {
    int levelId = 1;
    std::int64_t owner = 0;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    // A boss of type 1 is paid for in items by the cost table, the other with a try.
    int openType = 1;
    std::map<std::int64_t, Amount> damage;  // By role.
    std::vector<M_Homeland::KillStarLine> records;
};

struct PlayerChallenges {
    // The begin time of the boss that times and cooldownEnd belong to; -1 matches none. When it
    // differs from the boss at hand the record starts over, so neither the stepped cost nor the
    // cooldown carries across.
    std::int64_t bossBegin = -1;
    std::int64_t times = 0;
    std::int64_t cooldownEnd = 0;
};

// The member pointer picks which time of the row to read. One that does not parse counts as
// midnight.
std::int64_t todayAt(int row, std::string KillstarConfRow::*column) {
    const KillstarConfRow& found = config<KillstarConfRow>().at(row);
    return serverTime().getDayTime(0, 0, 0) + parseTimeOfDay(found.*column).value_or(0);
}

// The day's two bosses of the server; the one that stands now, or else the last one that came today.
std::vector<Boss>& bossesOfToday(std::int64_t serverId) {
    struct Day {
        std::int64_t day = -1;
        std::vector<Boss> bosses;
    };
    struct Days {
        std::map<std::int64_t, Day> byServer;
    };
    Day& day = service<Days>().byServer[serverId];
    // Within the day the same vector comes back, so damage adds up and Boss pointers stay good;
    // the first call on another day replaces it.
    if (day.day == today()) return day.bosses;
    day = {.day = today()};
    // Places up to 5 are used here and below, so there must be at least six strangers.
    const auto ownerAt = [](size_t place) { return strangers().at(place).player.roleId->value(); };
    const std::int64_t daily = todayAt(2, &KillstarConfRow::comshowTime);
    const std::int64_t night = todayAt(1, &KillstarConfRow::showTime) + kNightDelay;
    // The order of these two matters: lastCome takes the later entry among those that have begun.
    day.bosses.push_back({.levelId = 1, .owner = ownerAt(2), .begin = daily, .end = daily + kStays, .openType = 1});
    day.bosses.push_back({.levelId = 2, .owner = ownerAt(5), .begin = night, .end = night + kStays, .openType = 2});
    // Others have been at it since it came.
    for (Boss& boss : day.bosses) {
        for (size_t place = 0; place < 6; ++place) {
            const PlayerData& other = strangers().at(place).player;
            // Falls from 120000 for the first to 45000 for the sixth. The log line carries a third
            // of it, 40000 for the first.
            const Amount hurt = 120000 - 15000 * static_cast<Amount>(place);
            boss.damage[other.roleId->value()] = hurt;
            boss.records.push_back(
                {.data = std::vector<std::string>{*other.nickname, std::to_string(*other.quality),
                                                  std::to_string(hurt / 3), std::to_string(95 - 5 * place)},
                 .roleId = other.roleId});
        }
    }
    return day.bosses;
}

Boss* standing(std::int64_t serverId) {
    for (Boss& boss : bossesOfToday(serverId)) {
        // The end second is excluded, so a boss begun at 12:00:00 can be fought until 12:29:59.
        if (boss.begin <= now() && now() < boss.end) return &boss;
    }
    return nullptr;
}

// Counts a boss that has gone as well, so its rankings can still be shown. Null until the first of
// the day has begun.
Boss* lastCome(std::int64_t serverId) {
    Boss* last = nullptr;
    for (Boss& boss : bossesOfToday(serverId)) {
        if (boss.begin <= now()) last = &boss;
    }
    return last;
}

std::string guildOf(std::int64_t roleId) {
    const std::optional<PlayerData> player = anyoneById(roleId);
    return player && player->guildName.has() ? *player->guildName : std::string();
}

// Builds the rankings afresh from the boss's damage on each call. It is not a pure read: it starts
// the player's challenges over when they belong to another boss.
M_Homeland::KillStarPart bossRecordOf(Player& player, const Boss& boss) {
    PlayerChallenges& mine = player.state<PlayerChallenges>();
    if (mine.bossBegin != boss.begin) mine = {.bossBegin = boss.begin};
    M_Homeland::KillStarPart record{.levelId = boss.levelId,
                                    .bTime = boss.begin,
                                    .eTime = boss.end,
                                    .openType = boss.openType,
                                    .costId = 1,
                                    .chalTimes = mine.times,
                                    .hurtRatio = kHurtRatio,
                                    .openRoleData = homelandRoleInfo(boss.owner)};
    if (mine.cooldownEnd > now()) record.chalCDTime = mine.cooldownEnd;
    std::vector<std::pair<std::int64_t, Amount>> ranked(boss.damage.begin(), boss.damage.end());
    // The map hands over the pairs by role id and the sort is stable, so equal damage ranks the
    // lower id first.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.second > b.second; });
    record.roleRankList.edit();
    for (size_t place = 0; place < ranked.size(); ++place) {
        const auto& [roleId, hurt] = ranked[place];
        record.roleRankList.push_back({.rank = static_cast<std::int64_t>(place + 1),
                                       .roleId = RoleId(roleId),
                                       .sortKey = hurt,
                                       .playerData = homelandRoleInfo(roleId)});
        if (roleId == player.roleId()) {
            record.myRank = static_cast<std::int64_t>(place + 1);
            record.myHurt = hurt;
        }
    }
    std::map<std::string, std::pair<Amount, Amount>> guilds;
    for (const auto& [roleId, hurt] : boss.damage) {
        const std::string guild = guildOf(roleId);
        if (guild.empty()) continue;
        // The pair holds summed damage and the number of members who dealt it: 120000 and 105000
        // from one alliance give 225000 and 2.
        guilds[guild].first += hurt;
        ++guilds[guild].second;
    }
    std::vector<std::pair<std::string, std::pair<Amount, Amount>>> byGuild(guilds.begin(), guilds.end());
    std::ranges::stable_sort(byGuild, [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    record.guildRankList.edit();
    const std::string myGuild = guildOf(player.roleId());
    for (size_t place = 0; place < byGuild.size(); ++place) {
        const auto& [name, figures] = byGuild[place];
        record.guildRankList.push_back({.rank = static_cast<std::int64_t>(place + 1),
                                        .sortKey = figures.first,
                                        .param1 = figures.second,
                                        .guildData = M_Homeland::KillStarGuild{.guildName = name}});
        // A player without an alliance matches nothing here, since empty names were skipped above.
        if (name == myGuild) {
            record.myGuildRank = static_cast<std::int64_t>(place + 1);
            record.myGuildHurt = figures.first;
        }
    }
    record.records.edit();
    for (const M_Homeland::KillStarLine& line : boss.records) record.records.push_back(line);
    return record;
}

M_Homeland::KillStarPart currentRecord(Player& player) {
    if (Boss* boss = lastCome(player.serverId())) return bossRecordOf(player, *boss);
    return {};
}

M_Homeland::HomelandData bossHomeland(Player& player) {
    // While a boss stands, the part registered with addHomelandPart supplies its record. That part
    // passes over a boss that has gone, so the last one's record is set directly below, on the
    // player's own homeland.
    if (Boss* boss = standing(player.serverId())) return homelandDataOf(player, boss->owner);
    M_Homeland::HomelandData data = homelandDataOf(player, player.roleId());
    if (Boss* last = lastCome(player.serverId())) data.killStarData = bossRecordOf(player, *last);
    return data;
}

M_KillStar::Challenge challengeKillstar(Player& player) {
    Boss* boss = standing(player.serverId());
    // A boss that came today and has gone was beaten by time; before any came, the event is not open.
    if (!boss) refuse(lastCome(player.serverId()) ? KillStarError::KillBoos : KillStarError::notOpen);
    PlayerChallenges& mine = player.state<PlayerChallenges>();
    // Repeated from bossRecordOf because a player may challenge before ever asking for the record.
    if (mine.bossBegin != boss->begin) mine = {.bossBegin = boss->begin};
    // Checked before paying, so a challenge made too soon costs nothing.
    require(mine.cooldownEnd <= now(), SystemError::illegalOperation);
    if (boss->openType == 1) {
        const KillstarCostRow& cost = config<KillstarCostRow>().at(1);
        // The last step's count holds beyond the end of the table. With steps {3, 1} and {6, 2},
        // the first three challenges cost 1 and later ones 2, even past the sixth. The steps must
        // rise, and there must be at least one.
        Amount count = cost.numCost.back().at(1);
        for (const std::vector<Amount>& step : cost.numCost) {
            if (step.at(0) > mine.times) {
                count = step.at(1);
                break;
            }
        }
        spend(player, {{cost.itemId, count}});
    } else {
        useTries(player, NumberType{commonConfig<int>("killStarNumberId")});
    }
    const KillstarLevelRow& level = config<KillstarLevelRow>().at(boss->levelId);
    const MonsterGroupRow& group = config<MonsterGroupRow>().at(level.monsterGroup);
    std::vector<reportmaker::Fighter> enemies;
    for (size_t place = 0; place < group.seats.size(); ++place) {
        if (!group.seats[place]) continue;
        reportmaker::Fighter enemy = monster(group.seats[place], 30);
        // Each in a row of its own, in seat order.
        enemy.row = static_cast<int>(enemies.size() % 6) + 1;
        enemies.push_back(enemy);
    }
    const reportmaker::Outcome outcome = fightMonsters(player, enemies);
    // The floor of 1 lets even a fruitless fight enter the ranking.
    const Amount hurt = std::max<Amount>(1, outcome.damageDealt) * kHurtRatio / 100;
    // Booked before bossRecordOf runs below, so the rank in the reply includes this fight.
    boss->damage[player.roleId()] += hurt;
    ++mine.times;
    mine.cooldownEnd = now() + kKillstarCooldown;
    // In ten-thousandths, from time alone: with 900 of the 1800 seconds left it is 5000, and the
    // log line shows 50.
    const std::int64_t hpLeft = (boss->end - now()) * 10000 / (boss->end - boss->begin);
    // The line names its role as well as the name it bears, which many nameless roles share.
    boss->records.push_back(
        {.data = std::vector<std::string>{shownNameOf(player), "5", std::to_string(hurt), std::to_string(hpLeft / 100)},
         .roleId = RoleId(player.roleId())});
    const M_Homeland::KillStarPart record = bossRecordOf(player, *boss);
    // The silver is a flat 20000 plus a tenth of the damage, so 1500 damage brings 20150.
    M_KillStar::Challenge reply{.report = recordOf(outcome),
                                .damage = hurt,
                                .hpRatio = hpLeft,
                                .normalRewards = grant(player, {{kKillstarSilver, 20000 + hurt / 10}})};
    if (record.myRank.has()) reply.myRank = *record.myRank;
    return reply;
}

// A role in the game hears of each boss as it comes and of the notice before the daily one.
void announceBosses(Player& player) {
    // Asking here also sets up the day's bosses if nobody has yet. Flag 2 tells of a boss that has
    // come, flag 1 of the notice.
    for (const Boss& boss : bossesOfToday(player.serverId())) {
        atMoment(player, "kill star", boss.begin, [](Player& role) { role.push(M_KillStar::synData, {.flag = 2}); });
    }
    atMoment(player, "kill star notice", todayAt(2, &KillstarConfRow::comnoticeTime),
             [](Player& role) { role.push(M_KillStar::synData, {.flag = 1}); });
}

}  // namespace

STANDIN_FEATURE(killstar) {
    onLogin(announceBosses);
    onVeteran([](Player& player) { grant(player, {{GoodsId(101050), 10}}); });
    addHomelandPart([](Player& viewer, std::int64_t owner, M_Homeland::HomelandData& data) {
        // Applies when the homeland viewed is the one where the boss of the viewer's server now
        // stands; otherwise the data is left untouched.
        Boss* boss = standing(viewer.serverId());
        if (!boss || boss->owner != owner) return false;
        data.killStarData = bossRecordOf(viewer, *boss);
        return true;
    });
    on(M_KillStar::getData, bossHomeland);
    on(M_KillStar::reqOpenSysData, currentRecord);
    on(M_KillStar::chanenge, challengeKillstar);
}

}  // namespace cloudstep::standin
