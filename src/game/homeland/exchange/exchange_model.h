// The stall of the homeland shown, the player's own or a visited friend's, with its trade log and the offline trade
// report; and the rules its windows ask: prices and tax, the pickers' goods, the log's lines and the map's icon.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/goods.h"
#include "game/homeland/exchange/exchange_config.h"
#include "game/homeland/exchange/exchange_const.h"
#include "pb/homelandtrade.h"
#include "runtime/model_base.h"

namespace cloudstep {

using StallSlot = M_HomelandTrade::Slot;
using TradeLog = M_HomelandTrade::TradeLog;
using TradeInfo = M_HomelandTrade::TradeInfo;
using TradeReport = M_HomelandTrade::TradeReport;
using TradeOrder = M_HomelandTrade::TradeOrder;

enum class Shelf { sell, buy };

// A trade log entry as applied: the slot it changed, when one of its shelf held the goods.
struct TradeLogApplied {
    TradeLog entry;
    std::optional<StallSlot> shopGoode;
};

// The tax on a total at a percentage, rounded up; nothing on a total of 0 or less.
Amount tradeTax(Amount total, Amount percent);
// The trade tax percentage of the table.
Amount tradeTallage();
// A log entry's time as the stall writes it: "2026.12.29 10:04:31".
std::string tradeLogTime(std::int64_t time);
// Slots 1 to 3 of a shelf: what a reply holds, each an empty slot where it holds none or a slot that no row has.
std::vector<StallSlot> shelfSlots(const std::vector<StallSlot>& list);
// The earnings of an offline report: every sold goods that has a goodsId and a row, at its row's price.
Amount reportEarned(const std::vector<Goods>& sold);

class ExchangeModel : public ModelBase {
public:
    // The stall was loaded (no slot) or one slot was replaced.
    Event<std::optional<StallSlot>> EVENT_GET_EXCHANGE_SUC;
    // The stall was loaded, or an own listing or order was posted: the exchange screen goes back to the stall.
    Event<> EVENT_SHELF_POSTED;
    Event<> EVENT_OFFLINE_REPORT;
    Event<TradeLogApplied> EVENT_ADD_NEW_LOG;

    const std::optional<TradeInfo>& getExchangeInfo() const { return _info; }
    // The owner of the homeland shown: the friend's while visiting, else the player's own.
    static RoleId getVisitorId();
    static bool isVisiting();

    void setExchangeInfo(const TradeInfo& info);
    void putawaySuc(const StallSlot& slot) { postOwn(Shelf::sell, slot); }
    void wantBuySuc(const StallSlot& slot) { postOwn(Shelf::buy, slot); }
    void buyGoodsSuc(const StallSlot& slot) { replace(Shelf::sell, slot); }
    void sellGoodsSuc(const StallSlot& slot) { replace(Shelf::buy, slot); }
    void reqTradeReport(const TradeReport& report);
    // Reading the report marks the trades as seen.
    const std::optional<TradeReport>& getOfflineReport();

    // Slot `index` (1 to 3) of a shelf of the held stall; an empty one when none is held.
    StallSlot slotAt(Shelf shelf, int index) const;
    bool checkShelf(GoodsId goodsId, Shelf shelf) const;
    const std::vector<TradeLog>& getExchangeLog() const;
    void addNewLog(const TradeLog& entry);

    // The row's currency and the price of `count` units; nothing for goods without a row.
    static std::optional<GoodsAmount> constPrice(GoodsId goodsId, Amount count = 1);
    static const TradePriceRow* getSortConfById(GoodsId goodsId);
    // The rich text of a log entry; the other player's name is theirs, never markup.
    static std::string createLogText(const TradeLog& entry, std::string_view timeColor);
    // The want-to-buy picker's rows of a tab, and the sell picker's goods with the counts that may be sold.
    static std::vector<const TradePriceRow*> getSortConfByType(int itemType);
    static GoodsAmounts getExchangeGoode(int itemType);

    bool checkExchangeFlag() const;
    bool checkTongShangFlag() const;

private:
    void postOwn(Shelf shelf, const StallSlot& slot);
    void replace(Shelf shelf, const StallSlot& slot);
    std::vector<StallSlot>& shelfOf(Shelf shelf);

    std::optional<TradeInfo> _info;
    std::optional<TradeReport> _report;
};

}  // namespace cloudstep
