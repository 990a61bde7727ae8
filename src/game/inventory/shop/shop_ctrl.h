// The traffic of the two malls and of every feature's role shop. Those shops' windows belong to their features.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/inventory/shop/shop_model.h"

namespace cloudstep {

class ShopCtrl : public Ctrl<ShopModel> {
public:
    void init();

    // The three differ in the event that announces the list: the usual one, the friendship shops', the tower's.
    void reqShopGoods(int shopType);
    void reqShopGoodsJY(int shopType);
    void reqShopGoodsSJ(int shopType);
    void buyGoods(std::int64_t id, int shopType, Amount buyCount = 1);

    void reqDataMail();
    // The counts of purchases stay as they are until reqDataMail().
    void buyGoodsMail(const M_Mall::Purchase& purchase, bool noPopGetTips = false);

private:
    void fetchGoods(int shopType, Callback<> announce);
};

}  // namespace cloudstep
