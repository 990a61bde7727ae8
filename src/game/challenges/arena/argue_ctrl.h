// The arena's traffic: the ladder, a challenge and its battle, the five-sweep, the look at an opponent's lineup and
// the leaders.
#pragma once

#include <functional>
#include <optional>

#include "game/base/ctrl_base.h"
#include "game/challenges/arena/argue_model.h"

namespace cloudstep {

class ArgueCtrl : public Ctrl<ArgueModel> {
public:
    void init();

    void reqChallengeList();
    // Dropped while a battle is under way.
    void challenge(const ArgueTarget& target);
    void fastChallenge(const ArgueTarget& target);
    // Nothing reaches `onLineup` when the lineup could not be fetched.
    void getEmBattle(const ArgueTarget& target, Callback<std::optional<M_RankedGame::EnemyLineup>> onLineup);
    void getRankList();

    // The challenge builds it from the place the player tapped, with the player's rank as the model holds it.
    static ArgueTarget targetOf(const ArgueOpponent& opponent, std::int64_t myRank);

private:
    void refused(ErrorCode code);
    void afterPlayback();
    void afterBattle();
};

}  // namespace cloudstep
