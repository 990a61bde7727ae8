// The arena's state: the ladder around the player, the last challenge and its outcome, the last five-sweep, the
// leaders, and the lookups of rank rewards, reward targets and card groups that its windows make.
#pragma once

#include <optional>
#include <vector>

#include "game/base/battle_const.h"
#include "game/base/res_type.h"
#include "game/challenges/arena/arena_config.h"
#include "pb/rankedgame.h"
#include "runtime/model_base.h"

namespace cloudstep {

using ArgueOpponent = M_RankedGame::Opponent;
using ArgueTarget = M_RankedGame::Target;

// What a challenge brought, as the result windows and the card flip read it.
struct ArgueResult {
    GoodsAmounts chalRewars;   // The first three are the fixed rewards; the rest are extra.
    GoodsAmounts dropRewards;  // The first is the card won.
    std::int64_t newRank = 0;
    std::optional<GoodsAmounts> rankUpReawrds;
    std::int64_t ret = 0;

    bool won() const;
};

struct ArgueSweep {
    std::vector<ArgueResult> list;
    ArgueTarget roleData;
};

// One row of the prestige window: a row of reward_aim_conf with its state.
struct PrestigeTarget {
    RewardAimRow aim;
    bool status = false;
    std::optional<std::int64_t> shopId;
    GoodsAmounts awards;
};

class ArgueModel : public ModelBase {
public:
    Event<> UPDATE_ARGUE_MAIN_LIST;
    Event<> UPDATE_ARGUE_RANKLS;
    Event<> UPDATE_ARGUE_RES;
    // Fired by the rank-up window as it closes.
    Event<> CLOSE_RANK_UP;

    void updateArgueData(const M_RankedGame::ChallengeList& reply);
    // Empty before the first reply.
    const std::vector<ArgueOpponent>& getArgueList() const { return *_list.list; }
    std::optional<std::int64_t> getArgueMyRank() const;
    // Nothing when the list lacks the player, which it should not.
    std::optional<size_t> getArgueMyPos() const;

    void updateArgueResult(ArgueResult result, ArgueTarget target);
    const ArgueResult& getArgueResult() const { return _result; }
    const ArgueTarget& getArgueResultEnemy() const { return _target; }
    const GoodsAmounts& getArgueResultAward() const { return _result.dropRewards; }
    std::optional<GoodsAmounts> getArgueAwardExtraAct() const;
    // The two display drops of the card flip, for the role's level now.
    std::pair<int, int> getAwardsGroup() const;

    void updateFastResult(const M_RankedGame::SweepReply& reply, ArgueTarget target);
    const std::vector<ArgueResult>& getFastResultLs() const { return _sweep.list; }
    const ArgueTarget& getFastResultEnemy() const { return _sweep.roleData; }
    GoodsAmounts getFastArgueAwardExtraAct() const;

    void updateArgueRankData(const M_RankedGame::RankList& reply);
    const std::vector<M_RankedGame::PlayerRow>& getArgueRankLs() const { return *_rankList.list; }

    static GoodsAmounts getRewardByRankLv(std::int64_t rank);
    static const Table<RankRewardRow>& getAllReward() { return config<RankRewardRow>(); }
    std::vector<PrestigeTarget> getPrestigeParam() const;
    static const Table<RankTalkRow>& getRankTalkConfig() { return config<RankTalkRow>(); }

    bool getSeeLineup() const { return _seeLineup; }
    void setSeeLineup(bool on) { _seeLineup = on; }
    void setBattleTagData(std::optional<ArgueOpponent> opponent) { _battleTag = std::move(opponent); }
    const std::optional<ArgueOpponent>& getBattleTagData() const { return _battleTag; }

    // Pairs past the first three of each result, summed by goods in the order first met.
    static GoodsAmounts extraRewards(const std::vector<ArgueResult>& results);

private:
    M_RankedGame::ChallengeList _list;
    bool _hasList = false;
    ArgueResult _result;
    ArgueTarget _target;
    bool _hasResult = false;
    ArgueSweep _sweep;
    M_RankedGame::RankList _rankList;
    std::optional<ArgueOpponent> _battleTag;
    bool _seeLineup = false;
};

}  // namespace cloudstep
