#include "game/homeland/wish/wish_ctrl.h"

#include "game/homeland/wish/wish_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void WishCtrl::init() {
    addEvent(M_Homeland::onSynWishingPool, [this](const WishingPool& pool) {
        if (pool.blank()) return;
        getModel().onSynWishingPool(pool);
    });
}

void WishCtrl::reqBlessRecord() {
    request(M_Homeland::reqBlessRecord,
            [this](const M_Homeland::BlessRecords& reply) { getModel().setBlessRecords(*reply.list); });
}

void WishCtrl::wishing(GoodsId discipleId) {
    request(M_Homeland::wishing, discipleId, [this](const WishResult& result) { getModel().setWished(result); });
}

void WishCtrl::reqGetFudai() {
    request(M_Homeland::reqGetFudai, [this](const M_Homeland::FudaiResult& reply) {
        getModel().setFudai(*reply.wishingPool);
        viewMgr().showUI(pop_tips_goods_list,
                         {.goodsList = *reply.goodsList, .extraGoods = mergeMercenaryGoods(*reply.extraGoods)});
    });
}

void WishCtrl::wishingPoolLevelUp() {
    // The level left is the one the player raised: the pool's push comes before the reply, and by then the model
    // holds the new level already.
    const auto left = static_cast<int>(getModel().getLevel());
    request(M_Homeland::wishingPoolLevelUp, [this, left](const WishingPool& pool) {
        getModel().setLevelUp(pool);
        viewMgr().showUI(pop_wish_upgrade, {.level = left});
    });
}

void WishCtrl::blessFriend(int blessId, RoleId friendId) {
    request(M_Homeland::blessFriend, M_Homeland::BlessFriend{.blessId = blessId, .friendId = friendId},
            [this](const WishingPool& pool) {
                getModel().setBlessed(pool);
                // What the friends still offer is read again.
                ctrl<XuanJingCtrl>().reqFriendList();
            });
}

}  // namespace cloudstep
