/*
 * Sends the exchange's requests and passes the replies on: trade and run replies go into
 * ExchangeModel, whose events then inform the listeners, while the treasure replies go straight to
 * the callbacks of the caller and are not stored. init subscribes to two server pushes that feed
 * the same model. Popups are shown after the model has taken the reply, so a window opened by them
 * finds the new state.
 */
#include "game/homeland/exchange/exchange_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void ExchangeCtrl::init() {
    addEvent(M_HomelandTrade::onNewLog, [this](const TradeLog& entry) { getModel().addNewLog(entry); });
    addEvent(M_Homeland::onMobileShopTime, [this](std::int64_t endTime) { getModel().setOnMobileShopTime(endTime); });
}

void ExchangeCtrl::getTradeInfo(RoleId owner) {
    // The owner travels with the reply because the model keeps it beside the stall and later uses
    // it to decide whether a pushed trade belongs to the stall it holds.
    request(M_HomelandTrade::getTradeInfo, owner,
            [this, owner](const TradeInfo& info) { getModel().setExchangeInfo(info, owner); });
}

void ExchangeCtrl::putaway(const TradeOrder& order) {
    request(M_HomelandTrade::putaway, order, [this](const StallSlot& slot) { getModel().putawaySuc(slot); });
}

void ExchangeCtrl::wantBuy(const TradeOrder& order) {
    request(M_HomelandTrade::wantBuy, order, [this](const StallSlot& slot) { getModel().wantBuySuc(slot); });
}

void ExchangeCtrl::buyGoods(const TradeOrder& order) {
    // `order` is a reference that may be gone when the reply arrives, so both handlers capture
    // copies. The order must carry a friendId.
    const RoleId owner = *order.friendId;
    request(
        M_HomelandTrade::buyGoods, order,
        [this, order](const StallSlot& slot) {
            getModel().buyGoodsSuc(slot);
            viewMgr().showUI(pop_tips_goods, {.goodsId = *order.goodsId, .amount = *order.count});
        },
        [this, owner](ErrorCode code) {
            showErrorMsg(code);
            getTradeInfo(owner);
        });
}

void ExchangeCtrl::sellGoods(const TradeOrder& order, Amount tax) {
    const RoleId owner = *order.friendId;
    request(
        M_HomelandTrade::sellGoods, order,
        [this, order, tax](const StallSlot& slot) {
            getModel().sellGoodsSuc(slot);
            // The slot is already updated here, so goods without a price row lose just the popup.
            // The amount shown is net of the caller's tax: 4 units at 30 with a tax of 6 show 114.
            const TradePriceRow* row = ExchangeModel::getSortConfById(*order.goodsId);
            if (!row) return;
            viewMgr().showUI(pop_tips_goods, {.goodsId = row->resourceId, .amount = row->price * *order.count - tax});
        },
        [this, owner](ErrorCode code) {
            showErrorMsg(code);
            getTradeInfo(owner);
        });
}

void ExchangeCtrl::reqTradeReport() {
    request(M_HomelandTrade::reqTradeReport, [this](const TradeReport& report) { getModel().reqTradeReport(report); });
}

void ExchangeCtrl::getMobileShopData(bool islog) {
    request(M_Homeland::getMobileShopData,
            [this, islog](const MobileShop& record) { getModel().setMobilesShopData(record, islog); });
}

void ExchangeCtrl::startExecute(int id, Amount num) {
    request(M_Homeland::startExecute, M_Homeland::RunStart{.id = id, .num = num},
            [this](const MobileShop& record) { getModel().setStarMobilesShopData(record); });
}

void ExchangeCtrl::getMobileShopReward() {
    request(M_Homeland::getMobileShopReward, [this] {
        // The reply carries no goods. The haul is built from the timeline the model holds, and the
        // call empties that timeline, so a second call would find nothing to show.
        const RunHaul haul = getModel().setGetMobileShopReward();
        if (haul.goods.empty() && haul.mercenary.empty()) return;
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = haul.goods, .extraGoods = haul.mercenary});
    });
}

void ExchangeCtrl::reqGetTBData(Callback<TreasureBoard> onBoard) {
    request(M_Homeland::getTBData, [onBoard](const TreasureBoard& board) { onBoard(board); });
}

void ExchangeCtrl::reqTanbao(bool oneKey, Callback<TreasureThrow> onThrown, Callback<> onRefused) {
    request(
        M_Homeland::tanbao, oneKey, [onThrown](const TreasureThrow& thrown) { onThrown(thrown); },
        [onRefused](ErrorCode code) {
            onRefused();
            showErrorMsg(code);
        });
}

void ExchangeCtrl::reqTBConversion(const TreasureBuy& purchase, Callback<TreasureBought> onBought) {
    request(M_Homeland::TBConversion, purchase, [onBought](const TreasureBought& bought) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = RewardList(*bought.list)});
        onBought(bought);
    });
}

}  // namespace cloudstep
