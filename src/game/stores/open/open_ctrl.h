// Fetches the systems that are open to the role, and hears of each new one.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/stores/open/open_model.h"

namespace cloudstep {

class OpenCtrl : public Ctrl<OpenModel> {
public:
    void init();
    void getSystemInfo();
    // The press test: whether the system's button may act, toasting why not when it may not.
    bool isFuncOpen(SystemId system) const;
};

}  // namespace cloudstep
