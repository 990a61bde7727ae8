// The festival retreats' exchange, which a buy popup confirms after the window that opened it may have closed.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/goods.h"

namespace cloudstep {

class JrjjCtrl : public CtrlBase {
public:
    void exchange(int subId, Amount count);
};

}  // namespace cloudstep
