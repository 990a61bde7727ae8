#include "game/inventory/xiahun/xiahun_ctrl.h"

#include "ui/audio.h"

namespace cloudstep {
namespace {

constexpr int kRefreshSound = 6047;

}  // namespace

void XiahunCtrl::getSellGoodsList() {
    request(M_RefreshShop::getSellGoodsList,
            [this](const M_RefreshShop::SellList& reply) { getModel().setGoodList(reply); });
}

void XiahunCtrl::buyGoods(int slot) {
    request(M_RefreshShop::buyGoods, slot, [this, slot] { getModel().setBuySuccess(slot); });
}

void XiahunCtrl::refresh() {
    request(M_RefreshShop::refresh, [this](const M_RefreshShop::SellList& reply) {
        audio().playSound(kRefreshSound);
        getModel().setGoodList(reply);
    });
}

}  // namespace cloudstep
