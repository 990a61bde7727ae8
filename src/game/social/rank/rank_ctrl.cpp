#include "game/social/rank/rank_ctrl.h"

#include "game/base/windows/fuben_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kRankingWindows[]{"sys_ranking",    "pop_guild_ranking", "pop_openserver_rank",
                                             pop_fuben_xxrank, "pop_penglai_rank",  "pop_top_rank",
                                             "sys_top_battle", "sys_sea_treasure",  "pop_caishen_ranking"};

}  // namespace

void RankCtrl::getRankList(RankType type) {
    request(M_Rank::getRankList, {.rankType = type}, [this, type](const M_Rank::RankList& reply) {
        getModel().setRankList(reply, type);
        for (const std::string_view window : kRankingWindows) viewMgr().updateData(window, RankArrived{type});
    });
}

void RankCtrl::getContestActRankList() {
    request(M_ShiJueZhen::getContestActRankList, [this](const M_ShiJueZhen::ContestRanking& ranking) {
        getModel().setActRankList(ranking);
        viewMgr().updateData("sys_ranking", ContestRankArrived{});
    });
}

}  // namespace cloudstep
