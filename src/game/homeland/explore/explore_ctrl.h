// The exploration's traffic with the server: the throws, the events and today's gains, the operations on an event
// and its mini-games, the robbers fight, the log, and the two pushes that clear the gains and end an event.
#pragma once

#include <vector>

#include "game/base/ctrl_base.h"
#include "game/homeland/explore/explore_model.h"

namespace cloudstep {

class TanSuoCtrl : public Ctrl<TanSuoModel> {
public:
    void init();

    // A single throw, or a one-key exploration of every attempt.
    void startExplore(bool oneKey);
    void reqExploreInfo();
    // The merchant's purchase, the visiting disciple and the fertile land.
    void reqOperate(const M_Explore::Operate& request);
    // Nothing while a battle is under way.
    void reqOperateRobbers(const M_Explore::Operate& request);
    // The mini-games, by event kind.
    void reqOperatePri(const M_Explore::Operate& request, int kind);
    // Tokens bought outright; the board reads its counts again.
    void buyExploreGoods(std::int64_t times);
    void reqLogs(Callback<std::vector<M_Explore::LogEntry>> onLogs);
    // The thieves of a one-key reply, once its award popup has gone.
    void handOverThieves(const M_Explore::Explored& reply);
};

}  // namespace cloudstep
