// The caishen treasure's requests: the store's purchases, which popups confirm after the store may have closed,
// and the lineup of a ranked player.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/goods.h"
#include "game/base/ids.h"

namespace cloudstep {

class CaishenCtrl : public CtrlBase {
public:
    void showPlayerLineup(RoleId roleId);
    void buyKeys(int subId, Amount count);
    void exchange(int subId);
};

}  // namespace cloudstep
