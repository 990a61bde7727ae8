// The top battle's traffic: the score data, the three groups and their changes, matching, the daily reward, and the
// playback of the match that the server fought, one battle after another.
#pragma once

#include <optional>
#include <string>

#include "game/base/ctrl_base.h"
#include "game/challenges/topbattle/sanzhenrong_model.h"

namespace cloudstep {

class SanzhenrongCtrl : public Ctrl<SanzhenrongModel> {
public:
    void init();

    // With "dailyreward" the reply opens the daily reward window; otherwise it tells the main screen.
    void reqSZRData(std::optional<std::string> ttype = {});
    void reqSZREmbattleSelf();
    void reqSZRStartMatch();
    void reqSZRCancelMatch();
    void reqSZRLeave();
    void reqSZRChangeOrder(const M_ThreeLineup::Move& move);
    void reqSZRChangeXinfa(const M_ThreeLineup::XinfaChange& change);
    void reqSZRSwapXinfa(const M_ThreeLineup::Move& move);
    void reqSZRDailyReward(GoodsAmount reward);

    // Asks for the score data again at nine in the evening, once a day, so that the stage reward's badge lights.
    void refreshAtNine();

    // Opens the lineup of a player of the ranking.
    void showPlayerLineup(RoleId roleId);

    // Plays the battle of that step, or the final result once the match is decided.
    void playReport(int step);

private:
    void onMatchingSuc(const M_ThreeLineup::Match& match);
};

}  // namespace cloudstep
