/*
 * Sends the arena's requests and hands each reply to ArgueModel, whose events tell the windows. A
 * challenge runs longer: its reply is stored in the model and in ResultModel, then the battle
 * plays, and the settlement registered in init calls afterPlayback or afterBattle. Those two read
 * the outcome and the opponent back from the model, so both must be stored before the battle
 * starts.
 */
#include "game/challenges/arena/argue_ctrl.h"

#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/rankedgame.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void ArgueCtrl::init() {
    addSettlement(GAME_TYPED::ARGUE,
                  {.onPlaybackEnd = guard([this] { afterPlayback(); }), .onRealEnd = guard([this] { afterBattle(); })});
}

// The opponent must carry a rank and playerData, as both are read unchecked. A roleId wins over a
// robotId, so the target names just one of them.
ArgueTarget ArgueCtrl::targetOf(const ArgueOpponent& opponent, std::int64_t myRank) {
    ArgueTarget target{.crank = *opponent.rank,
                       .myRank = myRank,
                       .roleName = *opponent.playerData->nickname,
                       .quality = *opponent.playerData->quality};
    if (opponent.roleId.has()) {
        target.roleId = *opponent.roleId;
    } else {
        target.robotId = *opponent.robotId;
    }
    return target;
}

void ArgueCtrl::reqChallengeList() {
    request(M_RankedGame::reqChallengeList,
            [this](const M_RankedGame::ChallengeList& reply) { getModel().updateArgueData(reply); });
}

// An opponent who has moved since the ladder was drawn is no longer where the player saw it.
void ArgueCtrl::refused(ErrorCode code) {
    // The message shows for every code, but the ladder is fetched again only when the ranks have
    // shifted.
    showErrorMsg(code);
    if (code == RankedGameError::rankChangeRefresh) reqChallengeList();
}

// The battle flag is raised before the request, so a second tap is dropped while the reply is on
// its way. A refusal lowers it, since no battle will follow.
void ArgueCtrl::challenge(const ArgueTarget& target) {
    if (battleGuard().getIsInBatter()) return;
    battleGuard().seInBatter(true);
    model<ResultModel>().saveOldRoleInfo();
    const auto play = [this, target](const M_RankedGame::ChallengeReply& reply) {
        ArgueResult result{.chalRewars = toAmounts(reply.chalRewars),
                           .dropRewards = toAmounts(reply.dropRewards),
                           .newRank = *reply.newRank,
                           .ret = *reply.ret};
        if (reply.rankUpReawrds.has()) result.rankUpReawrds = toAmounts(reply.rankUpReawrds);
        getModel().updateArgueResult(result, target);
        model<ResultModel>().setSaveData({.ret = result.ret, .payload = result});
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::ARGUE);
    };
    request(M_RankedGame::challenge, target, play, [this](ErrorCode code) {
        battleGuard().seInBatter(false);
        refused(code);
    });
}

// The tip flag goes up before the request and comes down here only on refusal; after a success it
// is still up when sys_argue_five opens.
void ArgueCtrl::fastChallenge(const ArgueTarget& target) {
    model<RoleModel>().setIsCloseShowTip(true);
    const auto done = [this, target](const M_RankedGame::SweepReply& reply) {
        getModel().updateFastResult(reply, target);
        viewMgr().showUI(sys_argue_five);
    };
    request(M_RankedGame::fastChallenge, target, done, [this](ErrorCode code) {
        model<RoleModel>().setIsCloseShowTip(false);
        refused(code);
    });
}

void ArgueCtrl::getEmBattle(const ArgueTarget& target, Callback<std::optional<M_RankedGame::EnemyLineup>> onLineup) {
    request(
        M_RankedGame::getEmBattle, target, [onLineup](const M_RankedGame::EnemyLineup& reply) { onLineup(reply); },
        [this, onLineup](ErrorCode code) {
            // Other errors pass without a message, but the callback runs with nullopt on every
            // refusal, so the caller always gets an answer.
            if (code == RankedGameError::rankChangeRefresh) refused(code);
            onLineup(std::nullopt);
        });
}

void ArgueCtrl::getRankList() {
    request(M_RankedGame::getRankList,
            [this](const M_RankedGame::RankList& reply) { getModel().updateArgueRankData(reply); });
}

// A lost battle ends at the shared result. After a win the cached views are cleared first, leaving
// the card flip as the one set here.
void ArgueCtrl::afterPlayback() {
    settlements().openSharedResult();
    if (!model<ResultModel>().isWon()) return;
    BattleCtrl& battle = ctrl<BattleCtrl>();
    battle.clearCacheViews();
    battle.setCacheView(pop_argue_award.name);
    const ArgueTarget& target = getModel().getArgueResultEnemy();
    if (target.myRank >= target.crank) reqChallengeList();
}

// A smaller rank number is better: beating rank 40 from rank 50 opens the rank-up window, beating
// rank 60 from 50 does not.
void ArgueCtrl::afterBattle() {
    const ArgueTarget& target = getModel().getArgueResultEnemy();
    if (getModel().getArgueResult().won() && target.myRank > target.crank) viewMgr().showUI(pop_argue_up);
}

}  // namespace cloudstep
