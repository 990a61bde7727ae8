// Fetches the handbook's record and hears of each addition to it.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/role/handbook/sanjiepu_model.h"

namespace cloudstep {

class SanjiepuCtrl : public Ctrl<SanjiepuModel> {
public:
    void init();
    void reqSanjiepuData();
};

}  // namespace cloudstep
