// Rankings of the roles on this server among its made-up players.
#include <algorithm>
#include <optional>

#include "pb/rank.h"
#include "pb/shijuezhen.h"
#include "standin/feature.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr size_t kLongestList = 50;

struct Contender {
    PlayerData player;
    std::int64_t stars = 0;
};

// The campaign reports its stars as the task counter "levelStars".
Contender contenderOf(Player& player) {
    return {playerDataOf(player), counterOf(player, "levelStars")};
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
    std::vector<Contender> contenders;
    for (const Stranger& stranger : strangers()) contenders.push_back({stranger.player, stranger.stars});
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
