// The client's one road to the server's rankings.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/social/rank/rank_model.h"

namespace cloudstep {

// Updates for the windows that show rankings: one of that type has arrived; the tower contest's has.
struct RankArrived {
    RankType rankType;
};
struct ContestRankArrived {};

class RankCtrl : public Ctrl<RankModel> {
public:
    void getRankList(RankType type);
    void getContestActRankList();
};

}  // namespace cloudstep
