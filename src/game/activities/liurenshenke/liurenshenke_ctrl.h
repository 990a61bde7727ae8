// The liurenshenke's requests that show their own goods: the token purchase, a task's claim and a chest's claim.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/goods.h"

namespace cloudstep {

class LiurenCtrl : public CtrlBase {
public:
    void buyTokens(GoodsId token, Amount count);
    void claim(int subId, const GoodsAmounts& rewards);
    // The token purchase through the buy popup, from the board or from the task popup.
    void openTokenPurchase(Callback<> onLeave);
};

// The pool button's badge lights at each login until the pool list is first opened.
void clearLiurenNowRewardRd();

}  // namespace cloudstep
