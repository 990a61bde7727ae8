/*
 * Asks the server for a ranking and files the reply in the model, under the type asked for where
 * there is one.
 */
#include "game/social/rank/rank_ctrl.h"

namespace cloudstep {

void RankCtrl::getRankList(RankType type) {
    request(M_Rank::getRankList, {.rankType = type},
            [this, type](const M_Rank::RankList& reply) { getModel().setRankList(reply, type); });
}

void RankCtrl::getContestActRankList() {
    request(M_ShiJueZhen::getContestActRankList,
            [this](const M_ShiJueZhen::ContestRanking& ranking) { getModel().setActRankList(ranking); });
}

}  // namespace cloudstep
