// The evil invasion, fought on each server on its own. Every day at its opening the boss comes for the stages' length,
// and made-up players of every alliance hit it all along, a hit every quarter minute, which the log and the rankings
// show. A role fights the boss or another alliance's player inside the stages, each with a cooldown; a player it fought
// is protected for a while and offers revenge. Once the stages are over a role with points may claim its rewards by its
// place. A role in the game is called to the event by a push at the opening.
#include <algorithm>
#include <map>
#include <ranges>

#include "game/base/fuben_config.h"
#include "game/social/guild_puppet/guild_puppet_config.h"
#include "pb/errors/klsz.h"
#include "pb/errors/systemopen.h"
#include "pb/klsz.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/guild.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Runs a daily event on a Day per server and a Mine per player, both replaced when the date
// changes. No timer plays the made-up fighters: today_ works out how many hits are due by now and
// books the missing ones, so a handler that goes through it sees an up-to-date score. Fights check
// alliance, hours and cooldown, then add points and a log line to the Day and set the next waits.
// Rankings, places and rewards are computed from the points on request, and a claim relies on the
// very data the client is shown.
constexpr std::int64_t kHitEvery = 15;
constexpr std::int64_t kBossCooldown = 30;
constexpr std::int64_t kPlayerCooldown = 20;
// Seconds in which a player who was just fought cannot be fought again by anyone on that server,
// whoever won.
constexpr std::int64_t kProtection = 180;
// Length of both rankings as sent; a role's own place is counted beyond it.
constexpr size_t kRanked = 10;
constexpr GoodsId kYuanbao{100002};
constexpr GoodsId kGuildPuppetSilver{100001};
constexpr GoodsId kGuildPuppetContribution{100020};

struct Day {
    std::int64_t day = -1;
    // Hits already booked into points and records. today_ goes on from here, so that no hit is
    // booked twice.
    std::int64_t madeUpHits = 0;
    // Each line holds, as text and in this order: the fighter, its quality, the opponent, its
    // quality, the points gained.
    std::vector<std::vector<std::string>> records;
    std::map<std::int64_t, std::int64_t> points;    // by role
    std::map<std::int64_t, std::int64_t> protects;  // until when, by role
    // Only whether a role is present matters; the value is the time of the claim.
    std::map<std::int64_t, std::int64_t> claimed;   // roles that took their rewards
};

struct Mine {
    std::int64_t day = -1;
    // The moment at which the wait ends, not its length, so 0 leaves the role free to fight.
    std::int64_t bossCooldown = 0;
    std::int64_t playerCooldown = 0;
    std::vector<std::int64_t> enemies;  // who fought the role
};

const KlszConfRow& conf() {
    return config<KlszConfRow>().at(-1);
}

std::int64_t openAt() {
    // Counted from today's midnight on each call, so it moves on with the date. An opening time
    // that does not parse counts as midnight.
    return serverTime().getDayTime(0, 0, 0) + parseTimeOfDay(conf().openTime).value_or(0);
}

std::int64_t endAt() {
    return openAt() + conf().stage1 + conf().stage2 + conf().stage3;
}

bool running() {
    // The opening second is inside and the ending second is outside. Rewards show from endAt on,
    // so fighting and claiming never overlap.
    return now() >= openAt() && now() < endAt();
}

std::string nameOfGuildPuppet(std::int64_t roleId) {
    const std::optional<PlayerData> who = anyoneById(roleId);
    return who ? *who->nickname : std::string();
}

std::string qualityOfGuildPuppet(std::int64_t roleId) {
    const std::optional<PlayerData> who = anyoneById(roleId);
    // An unknown role, or one without a quality, is logged with quality 1.
    return std::to_string(who ? who->quality.orElse(1) : 1);
}

// The made-up players who fight: those of an alliance.
std::vector<std::int64_t> fighters() {
    std::vector<std::int64_t> ids;
    for (const Stranger& stranger : strangers()) {
        if (stranger.player.guildName.has()) ids.push_back(stranger.player.roleId->value());
    }
    return ids;
}

// The server's day of the event, with the hits of the made-up players up to now: what its roles do, and whom they
// protect, is the server's alone.
Day& today_(std::int64_t serverId) {
    struct Days {
        std::map<std::int64_t, Day> byServer;
    };
    Day& day = service<Days>().byServer[serverId];
    // Replaces the whole Day, so the points, log, protection and unclaimed rewards of the day
    // before are gone.
    if (day.day != today()) day = {.day = today()};
    const std::vector<std::int64_t> cast = fighters();
    // With nobody to book hits for, the modulo below would divide by zero.
    if (cast.empty()) return day;
    // Held at the end of the event, so a first request late in the evening books all of the day's
    // hits and no more.
    const std::int64_t until = std::min(now(), endAt());
    // Nothing is due up to the opening second itself; after it there is one hit at once and
    // another every 15 seconds. One second in gives 0 + 1 = 1, and 40 seconds in give 2 + 1 = 3.
    const std::int64_t due = until <= openAt() ? 0 : (until - openAt()) / kHitEvery + 1;
    for (; day.madeUpHits < due; ++day.madeUpHits) {
        // The hits go round the cast in turn: with five fighters, hit 5 falls to the same one as
        // hit 0.
        const std::int64_t who = cast[static_cast<size_t>(day.madeUpHits) % cast.size()];
        // The gain depends on the hit's number alone and lies between 180 and 419, so the score
        // does not depend on when it is caught up. Hit 1 gives 217, and hit 7 gives 180 + 259 %
        // 240 = 199.
        const std::int64_t gained = 180 + day.madeUpHits * 37 % 240;
        day.points[who] += gained;
        day.records.push_back({nameOfGuildPuppet(who), qualityOfGuildPuppet(who), "邪灵", "6", std::to_string(gained)});
    }
    return day;
}

Mine& mineOf(Player& player) {
    Mine& mine = player.state<Mine>();
    // A new day also drops the cooldowns and the enemies of the day before.
    if (mine.day != today()) mine = {.day = today()};
    return mine;
}

std::vector<std::pair<std::int64_t, std::int64_t>> byPoints(const std::map<std::int64_t, std::int64_t>& points) {
    std::vector<std::pair<std::int64_t, std::int64_t>> ranked(points.begin(), points.end());
    // Highest first. The stable sort keeps the map's order among equals, so the lower id gets the
    // better place.
    std::ranges::stable_sort(ranked, std::greater<>(), &std::pair<std::int64_t, std::int64_t>::second);
    return ranked;
}

std::int64_t pointsOf(const Day& day, std::int64_t roleId) {
    // Uses find because operator[] would add an entry of 0, and an entry is enough for a place in
    // the ranking.
    const auto found = day.points.find(roleId);
    return found == day.points.end() ? 0 : found->second;
}

// The points of those on that server: its roles, and the made-up players, who are on every server.
std::map<std::int64_t, std::int64_t> pointsOn(const Day& day, std::int64_t serverId) {
    std::map<std::int64_t, std::int64_t> points;
    for (const auto& [roleId, gained] : day.points) {
        const Player* role = findPlayer(roleId);
        // findPlayer returns null for a made-up player, which keeps it in the result for every
        // server.
        if (!role || role->serverId() == serverId) points.emplace(roleId, gained);
    }
    return points;
}

std::map<std::int64_t, std::int64_t> alliancePoints(const std::map<std::int64_t, std::int64_t>& of,
                                                    std::int64_t serverId) {
    std::map<std::int64_t, std::int64_t> points;
    for (const auto& [roleId, gained] : of) {
        // An id of 0 means no alliance, and such a role's points are not added to any.
        if (const std::int64_t guildId = allianceOfRole(roleId, serverId)) points[guildId] += gained;
    }
    return points;
}

GoodsAmounts rewardsOf(std::int64_t rank) {
    // From the tenth place on the reward is the same: place 1 gives 120, 150000 and 205 of the
    // three goods, place 10 or 50 gives 30, 60000 and 70.
    const std::int64_t step = std::min<std::int64_t>(rank, 10);
    return {{kYuanbao, 130 - 10 * step},
            {kGuildPuppetSilver, 160000 - 10000 * step},
            {kGuildPuppetContribution, 220 - 15 * step}};
}

M_KLSZ::ClientData dataOfGuildPuppet(Player& player) {
    Day& day = today_(player.serverId());
    Mine& mine = mineOf(player);
    M_KLSZ::ClientData data{.level = 1, .chalCDTime = mine.bossCooldown, .chalPlayerCDTime = mine.playerCooldown};
    data.records.edit();
    for (const std::vector<std::string>& record : day.records) data.records.push_back({.data = record});
    const std::map<std::int64_t, std::int64_t> points = pointsOn(day, player.serverId());
    const auto roles = byPoints(points);
    data.roleRankList.edit();
    for (size_t place = 0; place < roles.size(); ++place) {
        if (place < kRanked) {
            if (const std::optional<PlayerData> who = anyoneById(roles[place].first)) {
                data.roleRankList.push_back({.playerData = *who, .sortKey = roles[place].second});
            }
        }
        // Checked for each place, past the ten that are listed, so a role in place 37 still learns
        // its rank and can have rewards.
        if (roles[place].first == player.roleId()) {
            data.myRank = static_cast<std::int64_t>(place) + 1;
            data.myPoint = roles[place].second;
        }
    }
    const auto guilds = byPoints(alliancePoints(points, player.serverId()));
    const std::vector<AllianceStanding> standings = allianceStandings(player.serverId());
    data.guildRankList.edit();
    const std::int64_t own = allianceOfRole(player.roleId());
    for (size_t place = 0; place < guilds.size() && place < kRanked; ++place) {
        const auto standing = std::ranges::find(standings, guilds[place].first, &AllianceStanding::guildId);
        if (standing == standings.end()) continue;
        const std::optional<PlayerData> chief = anyoneById(standing->chiefId);
        data.guildRankList.push_back({.guildData = M_KLSZ::GuildData{.chiefName = *standing->guild.chiefName,
                                                                     .guildName = *standing->guild.guildName,
                                                                     .godNameLv = chief ? *chief->godNameLv : 0},
                                      .sortKey = guilds[place].second});
        // The length just after the push is the place as listed, so an alliance skipped for want
        // of a standing leaves no gap in the numbers.
        if (guilds[place].first == own) data.myGuildRank = std::ssize(data.guildRankList);
    }
    // Rewards are present only once the event is over and the role has a place; claimGuildPuppet
    // depends on this.
    if (now() >= endAt() && data.myRank.has()) {
        data.rewards = toGoods(rewardsOf(data.myRank));
        data.getFlag = day.claimed.contains(player.roleId());
    }
    return data;
}

M_KLSZ::Challenge replyOfGuildPuppet(const reportmaker::Outcome& outcome, std::int64_t gained, std::int64_t damage) {
    // The same two result codes serve both kinds of fight, while damage is passed in since the
    // boss fight scales it and the player fight does not.
    return {.ret = outcome.won ? 2 : 3, .damage = damage, .point = gained, .report = recordOf(outcome)};
}

// Anyone may follow the event; only an alliance's members fight in it.
M_KLSZ::Challenge fightBossGuildPuppet(Player& player) {
    // Called only to refuse a role without an alliance; the id itself is not used.
    allianceIdOf(player);
    require(running(), SystemOpenError::sysNotOpen);
    Mine& mine = mineOf(player);
    require(mine.bossCooldown <= now(), SystemError::illegalOperation);
    const KlszLevelRow& level = config<KlszLevelRow>().at(1);
    reportmaker::Team boss{.name = "邪灵"};
    for (const int seat : config<MonsterGroupRow>().at(level.monsterGroup).seats) {
        if (seat) boss.members.push_back(monster(seat, 60, 3));
    }
    const reportmaker::Outcome outcome = reportmaker::fight(
        {.attacker = teamOf(player), .waves = {boss}, .battleType = BATTLE_TYPE::PUPPET, .maxRounds = 4});
    // Dealing 500 counts as 4000 damage and earns 150 + 20 = 170 points. The floor of 1000 makes
    // 155 the least a boss fight can give, won or lost.
    const std::int64_t damage = std::max<std::int64_t>(1000, outcome.damageDealt * 8);
    const std::int64_t gained = 150 + damage / 200;
    // Books the made-up hits due so far before the role's own line is added, which keeps the log
    // in order of time.
    Day& day = today_(player.serverId());
    day.points[player.roleId()] += gained;
    day.records.push_back(
        {shownNameOf(player), qualityOfGuildPuppet(player.roleId()), "邪灵", "6", std::to_string(gained)});
    // Set after the fight, so a request refused by a check above starts no wait.
    mine.bossCooldown = now() + kBossCooldown;
    return replyOfGuildPuppet(outcome, gained, damage);
}

M_KLSZ::Challenge fightPlayer(Player& player, std::int64_t target) {
    allianceIdOf(player);
    require(running(), SystemOpenError::sysNotOpen);
    // Alliances meet those of their own server: a role of another is no one to fight.
    require(anyoneOn(player.serverId(), target).has_value() && target != player.roleId(), SystemError::argument);
    require(allianceOfRole(target, player.serverId()) != allianceOfRole(player.roleId()), KLSZError::inSameGuild);
    Day& day = today_(player.serverId());
    // contains is asked first so that operator[] does not add an entry for a target that was never
    // fought.
    require(!day.protects.contains(target) || day.protects[target] <= now(), KLSZError::inProtectTime);
    Mine& mine = mineOf(player);
    require(mine.playerCooldown <= now(), GameError::isInCoolDown);
    const reportmaker::Outcome outcome = reportmaker::fight(
        {.attacker = teamOf(player), .waves = {teamOfAnyone(target)}, .battleType = BATTLE_TYPE::PUPPETGAMER});
    // Beating a target with 800 points gives 120 + 80 = 200, and a loss gives 0. The target keeps
    // its own points.
    const std::int64_t gained = outcome.won ? 120 + pointsOf(day, target) / 10 : 0;
    day.points[player.roleId()] += gained;
    day.records.push_back({shownNameOf(player), qualityOfGuildPuppet(player.roleId()), nameOfGuildPuppet(target),
                           qualityOfGuildPuppet(target), std::to_string(gained)});
    // Protection, cooldown and the end of the revenge follow from the fight itself, whatever its
    // outcome.
    day.protects[target] = now() + kProtection;
    mine.playerCooldown = now() + kPlayerCooldown;
    std::erase(mine.enemies, target);
    return replyOfGuildPuppet(outcome, gained, outcome.damageDealt);
}

M_KLSZ::Gamers gamersOf(Player& player) {
    Day& day = today_(player.serverId());
    Mine& mine = mineOf(player);
    const auto ranked = byPoints(pointsOn(day, player.serverId()));
    // Someone came for the role as soon as it had points: that one offers revenge.
    if (pointsOf(day, player.roleId()) > 0 && mine.enemies.empty() && !fighters().empty()) {
        // Takes the first fighter from another alliance and stops. If all of them share the role's
        // alliance, the list stays empty.
        for (const std::int64_t who : fighters()) {
            if (allianceOfRole(who, player.serverId()) != allianceOfRole(player.roleId())) {
                mine.enemies.push_back(who);
                break;
            }
        }
    }
    M_KLSZ::Gamers gamers;
    const std::int64_t own = allianceOfRole(player.roleId());
    for (const AllianceStanding& standing : allianceStandings(player.serverId())) {
        if (standing.guildId == own) gamers.myGuildName = *standing.guild.guildName;
    }
    gamers.list.edit();
    std::vector<std::int64_t> listed = fighters();
    // The role itself comes first in the list, ahead of the made-up fighters.
    listed.insert(listed.begin(), player.roleId());
    for (const std::int64_t who : listed) {
        const std::optional<PlayerData> card = anyoneById(who);
        if (!card) continue;
        const auto place = std::ranges::find(ranked, who, &std::pair<std::int64_t, std::int64_t>::first);
        M_KLSZ::Gamer gamer{.roleId = RoleId(who),
                            .rank = place == ranked.end() ? 0 : place - ranked.begin() + 1,
                            .point = pointsOf(day, who),
                            .protectTime = day.protects.contains(who) ? day.protects[who] : 0,
                            .isEnemy = std::ranges::count(mine.enemies, who) > 0,
                            .playerData = *card};
        gamer.lineupData.edit();
        // Only a made-up player has its disciples listed here, numbered from 1; for the role
        // itself the lineup stays empty.
        if (const Stranger* stranger = findStranger(who)) {
            int index = 1;
            for (const int disciple : stranger->disciples) {
                gamer.lineupData.push_back({.confId = GoodsId(disciple), .quality = card->quality, .index = index++});
            }
        }
        gamers.list.push_back(std::move(gamer));
    }
    return gamers;
}

void claimGuildPuppet(Player& player) {
    const M_KLSZ::ClientData data = dataOfGuildPuppet(player);
    // Goes by the same data the client sees, so a claim before the end, without a place or for a
    // second time is refused.
    require(data.rewards.has() && !data.getFlag, SystemError::illegalOperation);
    // Marked before the goods are granted; from here on the data reports the rewards as taken.
    today_(player.serverId()).claimed[player.roleId()] = now();
    grant(player, toAmounts(*data.rewards));
}

M_Guild::MemberList takingPart(Player& player) {
    Day& day = today_(player.serverId());
    M_Guild::MemberList reply{.list = membersOf(allianceIdOf(player))};
    for (size_t at = 0; at < reply.list->size(); ++at) {
        M_Guild::Member& member = reply.list.edit()[at];
        // A member with points always counts as taking part. Of the others, those at positions 2,
        // 5, 8 and so on are shown as absent, so the list has both kinds.
        member.joinAct = pointsOf(day, member.roleId->value()) > 0 || at % 3 != 2;
    }
    return reply;
}

// The role in the game hears of the opening.
void callToOpening(Player& player) {
    // The moment is worked out at login and is the opening of that same day.
    atMoment(player, "puppets", openAt(), [](Player& role) { role.push(M_KLSZ::onShow, 3); });
}

}  // namespace

STANDIN_FEATURE(guild_puppet) {
    onLogin(callToOpening);
    on(M_KLSZ::reqClientData, dataOfGuildPuppet);
    on(M_KLSZ::challenge, fightBossGuildPuppet);
    on(M_KLSZ::chalPlayer, fightPlayer);
    on(M_KLSZ::reqChallengePlayers, gamersOf);
    on(M_KLSZ::reqRoleRewards, claimGuildPuppet);
    on(M_KLSZ::reqGuildMembers, takingPart);
}

}  // namespace cloudstep::standin
