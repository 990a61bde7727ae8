/*
 * Keeps the last reply of each ranking type and answers the getters from it. A reply is stored
 * before its event fires, so listeners already read the new list. A type not yet fetched reads as
 * an empty ranking.
 */
#include "game/social/rank/rank_model.h"

#include <utility>

#include "game/stores/role/role_model.h"

namespace cloudstep {

void RankModel::setRankList(const M_Rank::RankList& reply, RankType type) {
    M_Rank::RankList& ranking = _rankings[type];
    ranking.rankList = reply.rankList;
    ranking.myRank = reply.myRank;
    // A reply without data leaves the earlier figures standing, while the list and the player's
    // rank are replaced.
    if (reply.data.has()) ranking.data = reply.data;
    _latest = type;
    EVENT_GET_RANK.fire(type);
}

const M_Rank::RankList& RankModel::rankingOf(std::optional<RankType> type) const {
    const auto found = _rankings.find(type.value_or(_latest));
    return found == _rankings.end() ? _none : found->second;
}

const std::vector<RankRow>& RankModel::getRankList(std::optional<RankType> type) const {
    return rankingOf(type).rankList;
}

std::optional<int> RankModel::getMyRank(std::optional<RankType> type) const {
    const M_Rank::RankList& ranking = rankingOf(type);
    if (!ranking.myRank.has()) return std::nullopt;
    return static_cast<int>(ranking.myRank);
}

std::int64_t RankModel::getNeedInfo(RankType type) const {
    const M_Rank::RankList& ranking = rankingOf(type);
    return ranking.data.empty() ? 0 : ranking.data.front();
}

std::int64_t RankModel::getSortKey(RankType type, int position) const {
    const std::vector<RankRow>& rows = getRankList(type);
    // Position 1 reads row 0. Position 0, or 51 in a list of 50, gives 0.
    if (!getMyRank(type) || position < 1 || std::cmp_greater(position, rows.size())) return 0;
    return rows[static_cast<size_t>(position - 1)].sortKey;
}

std::optional<OwnRankRow> RankModel::getSZRMyRank() const {
    int position = 0;
    for (const RankRow& row : getRankList(RankType::SZR_SCORE)) {
        ++position;
        // The place is counted along the list, not taken from myRank. A score of 0 ends the search
        // with nothing.
        if (*row.roleId != model<RoleModel>().getRoleId()) continue;
        if (row.sortKey > 0) return OwnRankRow{row, position};
        break;
    }
    return std::nullopt;
}

void RankModel::setActRankList(const M_ShiJueZhen::ContestRanking& ranking) {
    _contest = ranking;
    EVENT_ACT_RANK.fire();
}

}  // namespace cloudstep
