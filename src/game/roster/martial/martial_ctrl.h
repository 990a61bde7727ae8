// The martial chapters' traffic: the realized list, and the realizing of the next node.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/martial/martial_model.h"

namespace cloudstep {

class MartialCtrl : public Ctrl<MartialModel> {
public:
    void getFSBLInfo();
    // `onRefused` hears of a refusal after its toast.
    void realize(int node, Callback<> onDone = {}, Callback<> onRefused = {});
};

}  // namespace cloudstep
