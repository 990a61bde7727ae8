// The rankings last fetched, by type. Without a type, the getters answer from the latest reply of any.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "pb/rank.h"
#include "pb/shijuezhen.h"
#include "runtime/model_base.h"

namespace cloudstep {

using RankRow = M_Rank::RankRow;

struct OwnRankRow {
    RankRow row;
    int sortPos = 0;  // Counted from 1.
};

// The player's own figure on a ranking whose event keeps it itself, by the ranking's type: the event fills it in.
struct RankHooks {
    std::map<RankType, std::function<std::int64_t()>> ownScore;
};

class RankModel : public ModelBase {
public:
    // A ranking of that type has arrived; the tower contest's has.
    Event<RankType> EVENT_GET_RANK;
    Event<> EVENT_ACT_RANK;

    void setRankList(const M_Rank::RankList& reply, RankType type);
    const std::vector<RankRow>& getRankList(std::optional<RankType> type = {}) const;
    // Counted from 1; nothing when unranked.
    std::optional<int> getMyRank(std::optional<RankType> type = {}) const;
    // The player's own value, in the rankings that send one.
    std::int64_t getNeedInfo(RankType type) const;
    // The value at that position, counted from 1; 0 unless the player is ranked.
    std::int64_t getSortKey(RankType type, int position) const;
    // The player's row of the top battle ranking, once it has a score.
    std::optional<OwnRankRow> getSZRMyRank() const;

    void setActRankList(const M_ShiJueZhen::ContestRanking& ranking);
    const M_ShiJueZhen::ContestRanking& getActRankList() const { return _contest; }

private:
    const M_Rank::RankList& rankingOf(std::optional<RankType> type) const;

    std::map<RankType, M_Rank::RankList> _rankings;
    RankType _latest{};
    const M_Rank::RankList _none{};
    M_ShiJueZhen::ContestRanking _contest;
};

}  // namespace cloudstep
