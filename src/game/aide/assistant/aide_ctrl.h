// The one-key assistant's traffic: the records of its plays, saved one at a time, and the run of a tab.
#pragma once

#include "game/aide/assistant/aide_model.h"
#include "game/base/ctrl_base.h"

namespace cloudstep {

class AideCtrl : public Ctrl<AideModel> {
public:
    // Stores exactly what was sent once the server took it; a refusal stores nothing.
    void setScheme(const M_Role::SchemeData& data);
    void getSchemeData();
    // Logs the run and shows the log, or says that nothing could run.
    void executeScheme(int tab);
};

}  // namespace cloudstep
