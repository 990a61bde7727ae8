/*
 * Carries the soul shop's requests to the server and puts the replies into the model, whose events
 * tell the listeners. Fetching and refreshing both replace the whole sell list, while buying
 * changes one entry of it.
 */
#include "game/inventory/xiahun/xiahun_ctrl.h"

#include "game/base/goods/goods_info.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kRefreshSound = 6047;

}  // namespace

void XiahunCtrl::getSellGoodsList() {
    request(M_RefreshShop::getSellGoodsList,
            [this](const M_RefreshShop::SellList& reply) { getModel().setGoodList(reply); });
}

void XiahunCtrl::buyGoods(int slot) {
    request(M_RefreshShop::buyGoods, slot, [this, slot] {
        // Slot 1 is index 0. The list must still be the one the slot was chosen from, since the
        // reward shown is read from it.
        const SellEntry& entry = getModel().getSellList().at(slot - 1);
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = GoodsAmounts{{entry.goodsId, entry.count}}});
        getModel().setBuySuccess(slot);
    });
}

void XiahunCtrl::setRemindTips(GoodsId goodsId) {
    // Only the second button's callback refreshes; it looks the controller up again because this
    // method is static.
    viewMgr().showUI(pop_two_btn, {.desc = "万魂殿内有" + getGoodsName(goodsId) + "，确定刷新吗？",
                                   .title = "温馨提示",
                                   .cb2 = [] { ctrl<XiahunCtrl>().refresh(); }});
}

void XiahunCtrl::refresh() {
    request(M_RefreshShop::refresh, [this](const M_RefreshShop::SellList& reply) {
        audio().playSound(kRefreshSound);
        getModel().setGoodList(reply);
    });
}

}  // namespace cloudstep
