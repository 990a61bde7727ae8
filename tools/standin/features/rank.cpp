// Rankings of the roles on this server among a few made-up rivals.
#include <algorithm>
#include <optional>

#include "pb/rank.h"
#include "pb/shijuezhen.h"
#include "standin/feature.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr size_t kLongestList = 50;

struct Contender {
    PlayerData player;
    std::int64_t stars = 0;
};

std::vector<Contender> rivals() {
    const std::vector<std::string> names{"太虚子",   "南宫听雪", "一剑霜寒", "顾长风", "青灯客",   "苏落霞",
                                         "醉里挑灯", "白无尘",   "陆归舟",   "小桃仙", "东方既白", "林素心"};
    // Some rivals belong to no alliance.
    const std::vector<std::string> alliances{"太虚观", "听雪楼", "", "青云盟"};
    std::vector<Contender> all;
    for (const std::string& name : names) {
        const auto place = static_cast<std::int64_t>(all.size());
        const std::int64_t level = 58 - 4 * place;
        all.push_back({{.roleId = RoleId(900001 + place),
                        .nickname = name,
                        .level = level,
                        .quality = 6 - place / 3,
                        .icon = 1 + place % 8,
                        .border = 101 + place % 5,
                        .fightPoint = level * level * 47,
                        .guildName = alliances[static_cast<size_t>(place) % alliances.size()],
                        .godNameLv = std::max<std::int64_t>(0, 4 - place / 2)},
                       60 - 5 * place});
    }
    return all;
}

// The campaign reports its stars as the task counter "levelStars".
Contender contenderOf(Player& player) {
    const M_Role::roleDetailInfo& role = roleOf(player);
    return {{.roleId = role.roleId,
             .nickname = role.nickname.empty() ? "无名散修" : *role.nickname,
             .level = role.level,
             .quality = 2 + role.level / 15,
             .icon = role.icon,
             .border = role.border,
             .fightPoint = role.fightPoint,
             .guildName = role.guildName,
             .godNameLv = role.godNameLv},
            counterOf(player, "levelStars")};
}

// 0 keeps the contender off the list.
std::int64_t scoreOf(const Contender& contender, RankType type) {
    switch (type) {
        case RankType::FIGHTPOINT: return contender.player.fightPoint;
        case RankType::ROLE_LEVEL: return contender.player.level;
        case RankType::LEVEL_STARS: return contender.stars;
        default: return 0;
    }
}

M_Rank::RankList ranking(Player& player, const M_Rank::RankRequest& request) {
    std::vector<Contender> contenders = rivals();
    for (Player* role : players()) contenders.push_back(contenderOf(*role));
    std::vector<M_Rank::RankRow> rows;
    for (const Contender& contender : contenders) {
        const std::int64_t score = scoreOf(contender, request.rankType);
        if (score > 0)
            rows.push_back({.roleId = contender.player.roleId, .sortKey = score, .playerData = contender.player});
    }
    std::ranges::stable_sort(rows, {}, [](const M_Rank::RankRow& row) { return -row.sortKey; });
    rows.resize(std::min(rows.size(), kLongestList));

    M_Rank::RankList reply{.rankList = rows};
    for (size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].roleId.value() == player.roleId()) reply.myRank = static_cast<std::int64_t>(index) + 1;
    }
    return reply;
}

}  // namespace

STANDIN_FEATURE(rank) {
    on(M_Rank::getRankList, ranking);
    on(M_ShiJueZhen::getContestActRankList, [](Player&) {});
}

}  // namespace cloudstep::standin
