/*
 * Sends the event's purchase and claim requests, and shows the goods gained from each request's
 * callback rather than at the press. The token purchase starts in openTokenPurchase(), which reads
 * the rows and the number already bought, then opens the buy popup; the count picked there comes
 * back to buyTokens().
 */
#include "game/activities/liurenshenke/liurenshenke_ctrl.h"

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/liurenshenke/liurenshenke_rules.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/stores/bag/bag_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void LiurenCtrl::buyTokens(GoodsId token, Amount count) {
    ctrl<ActivityCtrl>().reqOperate({.actId = kLiuren,
                                     .subId = kTokenRow,
                                     .extraData = std::vector<std::int64_t>{count},
                                     .cbk = guard([token, count] {
                                         viewMgr().showUI(pop_tips_goods_list, {.goodsList = {{token, count}}});
                                     })});
}

void LiurenCtrl::claim(int subId, const GoodsAmounts& rewards) {
    ctrl<ActivityCtrl>().reqOperate({.actId = kLiuren, .subId = subId, .cbk = guard([rewards] {
                                                                           viewMgr().showUI(pop_tips_goods_list,
                                                                                            {.goodsList = rewards});
                                                                       })});
}

void LiurenCtrl::openTokenPurchase(Callback<> onLeave) {
    const LiurenRows rows = readLiurenRows(model<ActivityModel>().getActConfigById(kLiuren));
    if (!rows.purchase) return;
    const ActivitySubState* sub = model<ActivityModel>().setSubData(kLiuren, kTokenRow);
    // No state for the row yet counts as nothing bought, which gives the first tier's price.
    const std::int64_t bought = sub ? *sub->joinTimes : 0;
    const Amount price = liurenNextPrice(*rows.purchase, bought);
    // The charge tip is asked for only when the player cannot pay for even one token, and only
    // then is onLeave handed over. If it returns true the purchase stops here; if false, the buy
    // popup opens all the same.
    if (model<BagModel>().getGoodsCountById(rows.payingGoods()) < price &&
        service<BuyHooks>().isShowChargeTip(price, "pop_liurenshenke_task", std::move(onLeave))) {
        return;
    }
    const GoodsId token{rows.purchase->number("reward1")};
    viewMgr().showUI(pop_buy_activity_good,
                     {.goodsId = token,
                      .moneyId = rows.payingGoods(),
                      .selfTimes = 100000000,
                      .priceList = liurenTierPrices(*rows.purchase),
                      .buyedTime = bought,
                      .fromUI = "pop_liurenshenke_task",
                      .cbk = guard([token](Amount count) { ctrl<LiurenCtrl>().buyTokens(token, count); })});
}

}  // namespace cloudstep
