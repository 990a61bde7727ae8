// The god-name promotion request.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/xianming/xianming_model.h"

namespace cloudstep {

class XianmingCtrl : public Ctrl<XianmingModel> {
public:
    // The server checks the power and the costs; the new rank comes with the role detail.
    void godNameUp();
};

}  // namespace cloudstep
