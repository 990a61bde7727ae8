// The Penglai realm's traffic: the data of its modes, asked for whenever the realm's hub shows, and the palace's push.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/challenges/penglai/penglaixianyu_model.h"

namespace cloudstep {

class PenglaixianyuCtrl : public Ctrl<PenglaixianyuModel> {
public:
    void init();

    void seqData_baigudong();
    // The reply goes to the caller only: the model keeps the grid of the last getData.
    void refresh_baigudong(Callback<M_BaiGuDong::GridData> then);
    void getRoleInfo_baigudong(const M_BaiGuDong::Position& position, Callback<M_BaiGuDong::RoleInfo> then);
    // A fight for a cell; refused while another battle runs. The lineup is kept for the defeat page.
    void challenge_baigudong(const M_BaiGuDong::Fight& fight);
    void seqData_biYouGong();
    // `then` runs after the reward info has been stored; not on a refusal.
    void seqRewardInfo_biYouGong(Callback<> then = {});
    // A fight of the palace, whose reply goes to `then` with the palace data it was made from; the caller starts the
    // battle. False, and nothing sent, while another battle runs.
    bool challenge_biYouGong(Callback<M_QingLongGuan::Challenge, M_QingLongGuan::PalaceData> then,
                             M_QingLongGuan::PalaceData last, Callback<> onRefused = {});
    void getPlayerDiscInfo_biYouGong(Callback<M_QingLongGuan::PlayerDiscInfo> then);
    // Claims one damage reward or all those reached; `then` runs once the reward info has been fetched again.
    void seqReward_biYouGong(const M_QingLongGuan::Claim& claim, Callback<> then);
    // The island's chapter, stored and shown on the island map; an empty reply changes nothing.
    void getCurrGateDataJAD();
    // A fight for a point; refused while another battle runs.
    void challengeJinAoDao(const M_Ebi::Place& place);
    void getRewardJinAoDao(const M_Ebi::Place& place);
    // The server plays the series out; the chapter is fetched again.
    void challengeContinuousJinAoDao(const M_Ebi::Continuous& series);
    void reqGetLineupData(const M_Ebi::Place& place, Callback<M_Ebi::Lineup> then);

    // Another player's lineup, from the realm's ranking.
    void showPlayerLineup(RoleId roleId);
};

}  // namespace cloudstep
