// Opens the notices that the list holds for a role that has entered the game, and those that the server pushes.
#pragma once

#include "game/base/ctrl_base.h"

namespace cloudstep {

class NoticeCtrl : public CtrlBase {
public:
    void init();
    void showGameNotices() const;
};

}  // namespace cloudstep
