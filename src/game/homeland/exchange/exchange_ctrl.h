// The exchange's traffic with the server: the stall of the homeland shown, the own listings and orders, the trades with
// a friend's slots, the offline trade report and the push of a new trade; the trade run and the expedition treasure.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/homeland/exchange/exchange_model.h"

namespace cloudstep {

class ExchangeCtrl : public Ctrl<ExchangeModel> {
public:
    void init();

    void getTradeInfo(RoleId owner);
    void putaway(const TradeOrder& order);
    void wantBuy(const TradeOrder& order);
    // A refusal (a slot sold out meanwhile) is toasted and the friend's stall read again.
    void buyGoods(const TradeOrder& order);
    void sellGoods(const TradeOrder& order, Amount tax);
    void reqTradeReport();

    // The trade run: `islog` for the run log, whose popup alone hears of it.
    void getMobileShopData(bool islog = false);
    void startExecute(int id, Amount num);
    // Shows what the run brought; with the end item the exchange gives way to the expedition treasure.
    void getMobileShopReward();

    // The expedition treasure, whose windows hold what these bring. A refused throw runs `onRefused` (which frees the
    // board for taps) before the error shows.
    void reqGetTBData(Callback<TreasureBoard> onBoard);
    void reqTanbao(bool oneKey, Callback<TreasureThrow> onThrown, Callback<> onRefused);
    // Shows what was bought, then tells `onBought`.
    void reqTBConversion(const TreasureBuy& purchase, Callback<TreasureBought> onBought);
};

}  // namespace cloudstep
