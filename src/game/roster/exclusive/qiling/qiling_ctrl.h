// Fetches the qiling data, starts challenges and claims their boxes.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/exclusive/qiling/qiling_model.h"

namespace cloudstep {

class QilingCtrl : public Ctrl<QilingModel> {
public:
    // The first calls back after the model has taken the data, the second before.
    void reqFirstGetData(Callback<> onKept = {});
    void reqGetData(Callback<M_QiLing::QilingData> onData);
    // Does nothing during a battle. `onFought` runs before the battle is played, won or lost.
    void reqChallengeQL(int challengeId, Callback<M_QiLing::ChallengeReply> onFought = {});
    void reqReward(int boxId);
};

}  // namespace cloudstep
