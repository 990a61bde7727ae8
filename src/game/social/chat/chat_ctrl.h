// The chat's traffic with the server.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"

namespace cloudstep {

class ChatCtrl : public CtrlBase {
public:
    // A console command, "#@" and all, for the server to carry out.
    void sendGmMessage(const std::string& command);
};

}  // namespace cloudstep
