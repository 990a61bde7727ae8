// Follows the evil spirits as they come, and starts the fights against them.
#pragma once

#include "game/campaign/evil/evil_model.h"
#include "game/core/ctrl_base.h"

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
