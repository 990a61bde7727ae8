// The soul shop's traffic. Whether a refresh is free, and what pays for it otherwise, is the server's to decide.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/inventory/xiahun/xiahun_model.h"

namespace cloudstep {

class XiahunCtrl : public Ctrl<XiahunModel> {
public:
    void getSellGoodsList();
    // The slot is the entry's position in the sell list, from 1.
    void buyGoods(int slot);
    void refresh();
    // Asks before a refresh that would take away a watched entry.
    static void setRemindTips(GoodsId goodsId);
};

}  // namespace cloudstep
