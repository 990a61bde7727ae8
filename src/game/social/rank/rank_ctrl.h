// The client's one road to the server's rankings.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/social/rank/rank_model.h"

namespace cloudstep {

class RankCtrl : public Ctrl<RankModel> {
public:
    void getRankList(RankType type);
    void getContestActRankList();
};

}  // namespace cloudstep
