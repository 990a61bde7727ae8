// Follows the evil spirits as they come, and starts the fights against them.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/campaign/evil/evil_model.h"

namespace cloudstep {

class EvilCtrl : public Ctrl<EvilModel> {
public:
    void init();

    void getDevilData();
    void startBattle(LevelId levelId);

private:
    void afterBattle();
};

}  // namespace cloudstep
