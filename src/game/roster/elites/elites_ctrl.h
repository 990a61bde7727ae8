// The elite collection's traffic with the server.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/elites/elites_model.h"

namespace cloudstep {

class ElitesCtrl : public Ctrl<ElitesModel> {
public:
    void init();

    void getCombineInfo();
    void getRewards(int rewardId);
};

}  // namespace cloudstep
