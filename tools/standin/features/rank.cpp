// Rankings of the roles on this server among its made-up players.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "pb/rank.h"
#include "pb/shijuezhen.h"
#include "standin/feature.h"
#include "standin/features/guild.h"
#include "standin/features/people.h"
#include "standin/features/rank.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "standin/features/topbattle.h"

namespace cloudstep::standin {
namespace {

constexpr size_t kLongestList = 50;

// The map is made on the first call, so a feature can register its score whichever file's start-up
// code runs first. The two maps below work the same way.
std::map<RankType, std::function<std::int64_t(Player&)>>& ownScores() {
    static std::map<RankType, std::function<std::int64_t(Player&)>> scores;
    return scores;
}

std::map<RankType, std::function<std::int64_t(std::int64_t)>>& roleScores() {
    static std::map<RankType, std::function<std::int64_t(std::int64_t)>> scores;
    return scores;
}

std::map<RankType, std::function<std::int64_t(std::int64_t)>>& allianceScores() {
    static std::map<RankType, std::function<std::int64_t(std::int64_t)>> scores;
    return scores;
}

struct Contender {
    PlayerData player;
    std::int64_t stars = 0;
    std::int64_t leader = 0;    // The leader's power,
    std::int64_t disciple = 0;  // and the best other disciple's, as their lineups show them.
};

// Stars come from the caller, and the lineup is looked up by role id, so made-up players and real
// roles pass through the same code.
Contender contenderOf(std::int64_t roleId, PlayerData player, std::int64_t stars) {
    Contender contender{.player = std::move(player), .stars = stars};
    const M_Relation::LineupShow show = lineupShowOf(roleId);
    // Grid 1 is the leader and every other grid competes for the best disciple. With 900 on grid
    // 1, 400 on grid 2 and 650 on grid 3, leader is 900 and disciple 650. A lineup without such a
    // grid leaves its figure at 0.
    for (const M_Relation::ShowGrid& grid : *show.gridList) {
        (grid.idx == 1 ? contender.leader : contender.disciple) =
            std::max<std::int64_t>(grid.idx == 1 ? contender.leader : contender.disciple, grid.fightPoint);
    }
    return contender;
}

// The campaign reports its stars as the task counter "levelStars".
Contender contenderOf(Player& player) {
    return contenderOf(player.roleId(), playerDataOf(player), counterOf(player, "levelStars"));
}

// 0 keeps the contender off the list.
std::int64_t scoreOf(const Contender& contender, RankType type) {
    const std::int64_t level = contender.player.level;
    const std::int64_t power = contender.player.fightPoint;
    switch (type) {
        case RankType::FIGHTPOINT: return power;
        case RankType::ROLE_LEVEL: return level;
        case RankType::DISC_FIGHTPT: return contender.disciple;
        case RankType::LEADER_FIGHTPT: return contender.leader;
        case RankType::RANKED_GAME: return 1000 + 10 * level;
        case RankType::KLSZ_ROLE:
        case RankType::KLSZ_ROLE_ALL: return 120 * level;
        case RankType::LEVEL_STARS: return contender.stars;
        case RankType::SJZ_TODAY:
        // Whole division: 41 stars score 20, and a single star scores 0, which keeps the contender
        // off.
        case RankType::SJZ_YESTERDAY: return contender.stars / 2;
        case RankType::PLXY_SCORE: return 35 * level + contender.stars;
        // Clues: the keenest clear the day's line of 30 000 and the total's of 100 000, the rest fall short.
        case RankType::DHMB_DAY1: return 28000 + 900 * contender.stars;
        // 7 stars fall short of the day's line with 29 600, and 8 pass it with 30 400.
        case RankType::DHMB_DAY2: return 24000 + 800 * contender.stars;
        // 17 stars give 99 100 and 18 give 101 400, just past the total's line.
        case RankType::DHMB_DAY3: return 60000 + 2300 * contender.stars;
        case RankType::CSBZ_TB: return 2 * level + contender.stars;
        case RankType::SZR_SCORE: {
            // A role of this server has a top battle score of its own; the cast is ranked by its level.
            Player* role = findPlayer(contender.player.roleId->value());
            // findPlayer gives null for the cast, which then scores by level: level 40 makes 2000.
            return role ? topBattleScoreOf(*role) : 50 * level;
        }
        // A type without a formula here stays empty unless a feature has registered a score for
        // it.
        default: return 0;
    }
}

// Tells ranking() whether its rows stand for alliances. The answer decides both which rows are
// built and whether the player's place is sought by alliance name or by role id.
bool ranksAlliances(RankType type) {
    using enum RankType;
    return type == KLSZ_GUILD || type == KLSZ_GUILD_ALL || type == GUILD_LEVEL || type == GUILD_FPT;
}

struct RankAlliance {
    M_Rank::RankGuild guild;
    size_t chief;  // Among the made-up players.
    std::int64_t power;
};

std::vector<RankAlliance> alliancesRank() {
    return {{{.guildName = "太虚观", .guildIcon = 1, .memberCount = 38, .level = 6}, 0, 2'400'000},
            {{.guildName = "听雪楼", .guildIcon = 2, .memberCount = 33, .level = 5}, 1, 1'900'000},
            {{.guildName = "青云盟", .guildIcon = 3, .memberCount = 27, .level = 4}, 3, 1'300'000},
            {{.guildName = "天机阁", .guildIcon = 4, .memberCount = 19, .level = 3}, 10, 760'000},
            {{.guildName = "落霞宫", .guildIcon = 5, .memberCount = 12, .level = 2}, 5, 420'000}};
}

// The types without a case get a score scaled down from power: 2'400'000 makes 12 000.
std::int64_t allianceScore(const RankAlliance& alliance, RankType type) {
    switch (type) {
        case RankType::GUILD_LEVEL: return alliance.guild.level;
        case RankType::GUILD_FPT: return alliance.power;
        default: return alliance.power / 200;
    }
}

std::vector<M_Rank::RankRow> allianceRows(RankType type) {
    std::vector<M_Rank::RankRow> rows;
    // Taken by value, because the chief's name and quality are filled in on the copy.
    for (RankAlliance alliance : alliancesRank()) {
        // The chief is an index into strangers(), and at() throws when the cast is too short. The
        // largest index above is 10, so the cast needs at least 11 players.
        const PlayerData& chief = strangers().at(alliance.chief).player;
        alliance.guild.chiefName = chief.nickname;
        alliance.guild.chiefQuality = chief.quality;
        rows.push_back({.roleId = chief.roleId, .sortKey = allianceScore(alliance, type), .guildData = alliance.guild});
    }
    // The negated key puts the highest score first, and the stable sort leaves equal scores in the
    // order in which they were added.
    std::ranges::stable_sort(rows, {}, [](const M_Rank::RankRow& row) { return -row.sortKey; });
    return rows;
}

// The disciple that a player's best is, on the ranking of single disciples.
GoodsId bestDiscipleOf(std::int64_t roleId) {
    // A made-up player answers with the second entry of its disciples, so each of them needs at
    // least two.
    if (const Stranger* stranger = findStranger(roleId)) return GoodsId(stranger->disciples.at(1));
    const M_Relation::LineupShow show = lineupShowOf(roleId);
    // For a real role the search skips the leader's grid and empty grids and stops at the first
    // disciple it meets.
    for (const M_Relation::ShowGrid& grid : *show.gridList) {
        if (grid.idx != 1 && grid.discConfId) return grid.discConfId;
    }
    return {};
}

// The server's own alliances by level, by power or by a feature's score, and the place of the player's.
M_Rank::RankList standingsBy(Player& player, RankType type) {
    const auto kept = allianceScores().find(type);
    const bool featured = kept != allianceScores().end();
    std::vector<std::pair<std::int64_t, AllianceStanding>> scored;
    for (AllianceStanding& each : allianceStandings(player.serverId())) {
        // A feature's own score comes first, even for the level and power types. Without one,
        // GUILD_LEVEL reads the level and any other type the power.
        const std::int64_t score = featured                        ? kept->second(each.guildId)
                                   : type == RankType::GUILD_LEVEL ? *each.guild.level
                                                                   : each.power;
        // Only a feature's score of 0 or less drops an alliance. By level or by power every
        // alliance stays on the list.
        if (!featured || score > 0) scored.emplace_back(score, std::move(each));
    }
    std::ranges::stable_sort(scored, {}, [](const auto& each) { return -each.first; });
    M_Rank::RankList reply;
    reply.rankList.edit();
    // An id of 0 stands for no alliance, so such a player gets neither a place nor a value.
    const std::int64_t own = allianceOfRole(player.roleId());
    // The place is sought among the first 50 only, so an alliance further down leaves myRank
    // unset.
    for (size_t index = 0; index < scored.size() && index < kLongestList; ++index) {
        const auto& [score, each] = scored[index];
        reply.rankList.push_back({.roleId = RoleId(each.chiefId), .sortKey = score, .guildData = each.guild});
        if (own != 0 && each.guildId == own) reply.myRank = static_cast<std::int64_t>(index) + 1;
    }
    // Asked again by id instead of read from the rows, so the player's alliance gets its value
    // even when it is off the list.
    if (featured && own != 0) reply.data = std::vector<std::int64_t>{kept->second(own)};
    return reply;
}

M_Rank::RankList ranking(Player& player, const M_Rank::RankRequest& request) {
    const RankType type = request.rankType;
    std::vector<M_Rank::RankRow> rows;
    std::optional<std::int64_t> own;
    // Alliance rankings with real standings leave here, before any contender is gathered. A score
    // registered by onAllianceRankScore sends its type this way too, whatever the type.
    if (type == RankType::GUILD_LEVEL || type == RankType::GUILD_FPT || allianceScores().contains(type)) {
        return standingsBy(player, type);
    }
    if (ranksAlliances(type)) {
        rows = allianceRows(type);
    } else {
        std::vector<Contender> contenders;
        // The made-up players go in first, so the stable sort below places them ahead of a real
        // role with the same score.
        for (const Stranger& stranger : strangers()) {
            contenders.push_back(contenderOf(stranger.player.roleId->value(), stranger.player, stranger.stars));
        }
        std::map<std::int64_t, std::int64_t> kept;
        const auto ownScore = ownScores().find(type);
        for (Player* role : playersOn(player.serverId())) {
            // An account whose role id is still 0 has no place among the contenders.
            if (role->roleId() == 0) continue;
            contenders.push_back(contenderOf(*role));
            // Worked out now, while the Player is at hand, since the loop below knows contenders
            // only by id.
            if (ownScore != ownScores().end()) kept[role->roleId()] = ownScore->second(*role);
        }
        const auto byId = roleScores().find(type);
        for (const Contender& contender : contenders) {
            const std::int64_t roleId = contender.player.roleId->value();
            const auto found = kept.find(roleId);
            // A score by id wins over the role's own score, and that one over the formula in
            // scoreOf. With only onRankScore registered, the real roles use it while the cast
            // still goes by scoreOf.
            const std::int64_t score = byId != roleScores().end() ? byId->second(roleId)
                                       : found != kept.end()      ? found->second
                                                                  : scoreOf(contender, type);
            // Kept before the test for 0, so the player's value is known even when the role is off
            // the list.
            if (contender.player.roleId->value() == player.roleId()) own = score;
            if (score <= 0) continue;
            M_Rank::RankRow row{.roleId = contender.player.roleId, .sortKey = score, .playerData = contender.player};
            if (type == RankType::DISC_FIGHTPT || type == RankType::CSBZ_TB)
                row.discipleId = bestDiscipleOf(contender.player.roleId->value());
            rows.push_back(row);
        }
        std::ranges::stable_sort(rows, {}, [](const M_Rank::RankRow& row) { return -row.sortKey; });
    }
    // 73 rows are cut to 50. The std::min matters for short lists: resize(50) on 12 rows would add
    // 38 empty ones.
    rows.resize(std::min(rows.size(), kLongestList));

    M_Rank::RankList reply{.rankList = rows};
    const std::string& ownAlliance = *roleOf(player).guildName;
    // The rows are already cut, so a player below the fiftieth place gets no myRank. The flag
    // named own in this loop hides the score of the same name outside it.
    for (size_t index = 0; index < rows.size(); ++index) {
        // On an alliance ranking the player's place is that of the alliance.
        const bool own = ranksAlliances(type) ? !ownAlliance.empty() && rows[index].guildData->guildName == ownAlliance
                                              : rows[index].roleId.value() == player.roleId();
        if (own) reply.myRank = static_cast<std::int64_t>(index) + 1;
    }
    // The outer own is set only in the contender loop, so it is empty on an alliance ranking.
    if (own && (type == RankType::PLXY_SCORE || type == RankType::GUARD_CITY_ROLE)) {
        reply.data = std::vector<std::int64_t>{*own};
    }
    return reply;
}

// Yesterday's ten-formations tower, and the stars of the whole contest, in which the roles of this server stand by
// the stars they have won in the tower.
M_ShiJueZhen::ContestRanking contest(Player& player) {
    M_ShiJueZhen::ContestRanking reply;
    // Makes a tower position out of the stars alone. 45 stars give chapter 1 + 45 / 20 = 3 and
    // level 100 * 3 + 1 + 45 % 29 = 317.
    const auto dataOf = [](std::int64_t stars) {
        const std::int64_t chapter = 1 + stars / 20;
        return M_ShiJueZhen::SjzRankData{
            .stars = stars, .levelNum = 100 * chapter + 1 + stars % 29, .chapter = chapter};
    };
    // The cast enters both lists, while real roles join only starList. rankList is not sorted here
    // and keeps the order of strangers().
    for (const Stranger& stranger : strangers()) {
        reply.rankList.push_back({.playerData = stranger.player, .sjzRankData = dataOf(stranger.stars)});
        reply.starList.push_back({.playerData = stranger.player, .sjzRankData = dataOf(stranger.stars)});
    }
    for (Player* role : playersOn(player.serverId())) {
        // An account without a role counts as 0 stars, so it is dropped by the next line without
        // its counter being read.
        const std::int64_t stars = role->roleId() != 0 ? counterOf(*role, "towerStars") : 0;
        if (stars > 0) reply.starList.push_back({.playerData = playerDataOf(*role), .sjzRankData = dataOf(stars)});
    }
    std::ranges::stable_sort(reply.starList.edit(), {},
                             [](const M_ShiJueZhen::ContestRow& row) { return -row.sjzRankData->stars; });
    reply.starRank.edit();
    for (size_t index = 0; index < reply.starList->size(); ++index) {
        M_ShiJueZhen::ContestRow& row = reply.starList.edit()[index];
        // Must follow the sort, as the place is the row's index plus one. It also comes before the
        // copy into starRank, so the player's own entry carries its place.
        row.sjzRankData.edit().localRank = static_cast<std::int64_t>(index) + 1;
        if (row.playerData->roleId.value() == player.roleId()) reply.starRank = row.sjzRankData;
    }
    reply.lastChalData.edit();
    return reply;
}

}  // namespace

// Builds the whole ranking for one number, so each call costs as much as sending the list. A role
// or alliance below the fiftieth place counts as off the ranking.
std::optional<std::int64_t> rankPlaceOf(Player& player, RankType type) {
    const M_Rank::RankList list = ranking(player, {.rankType = type});
    return list.myRank.has() ? std::optional(*list.myRank) : std::nullopt;
}

// One score per type: registering a type again replaces the earlier function.
void onRankScore(RankType type, std::function<std::int64_t(Player&)> score) {
    ownScores()[type] = std::move(score);
}

// Takes precedence over onRankScore for the same type and also replaces the formula for the
// made-up players.
void onRoleRankScore(RankType type, std::function<std::int64_t(std::int64_t roleId)> score) {
    roleScores()[type] = std::move(score);
}

// Registering a type here turns its whole ranking over to the server's own alliances.
void onAllianceRankScore(RankType type, std::function<std::int64_t(std::int64_t guildId)> score) {
    allianceScores()[type] = std::move(score);
}

STANDIN_FEATURE(rank) {
    on(M_Rank::getRankList, ranking);
    on(M_ShiJueZhen::getContestActRankList, contest);
}

}  // namespace cloudstep::standin
