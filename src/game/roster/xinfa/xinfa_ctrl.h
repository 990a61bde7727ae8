// Fetches the role's xinfa and learns their next levels. Running one is the lineup controller's work.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/xinfa/xinfa_model.h"

namespace cloudstep {

class XinFaCtrl : public Ctrl<XinFaModel> {
public:
    void reqXinFaList();
    void reqActiveXinFa(int typeId);
};

}  // namespace cloudstep
