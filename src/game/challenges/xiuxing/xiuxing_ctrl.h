// Travel's traffic: the chapters and their logs, the guard fights, sending a disciple, claims one by one or all at
// once, and the one-key plan that the server keeps and sends out.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/challenges/xiuxing/xiuxing_model.h"

namespace cloudstep {

class XiuXingCtrl : public Ctrl<XiuXingModel> {
public:
    void init();

    void getTravelInfo();
    void getChapterInfo(int chapterId);
    // Dropped while another battle runs.
    void challenge(int levelId);
    void travel(const M_Travel::Send& send);
    void reqReward(int chapterId);
    void getSchene();
    void setSchene(const M_Travel::Plan& plan);
    void allReward();
    void allTravel();

private:
    void fetchLogs(const std::vector<int>& chapters);
};

}  // namespace cloudstep
