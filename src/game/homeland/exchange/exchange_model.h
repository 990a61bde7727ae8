// The stall of the homeland shown, the player's own or a visited friend's, with its trade log and the offline trade
// report; and the rules its windows ask: prices and tax, the pickers' goods, the log's lines and the map's icon.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/goods.h"
#include "game/base/windows/reward_windows.h"
#include "game/homeland/exchange/exchange_config.h"
#include "game/homeland/exchange/exchange_const.h"
#include "pb/homeland.h"
#include "pb/homelandtrade.h"
#include "pb/task.h"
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

using MobileShop = M_Homeland::MobileShop;
using RunText = M_Homeland::RunText;
using RunRecord = M_Homeland::RunRecord;

// How many of the entry times, sorted, are due at `now`: a tick that comes late still counts what it passed.
size_t dueEntries(const std::vector<std::int64_t>& times, std::int64_t now);
// One entry a goods id, counts summed, in the order first met.
GoodsAmounts mergeGoods(const std::vector<Goods>& goods);
// What a collected run brings: the summed goods with the end item first, and what the dispatched disciple added.
struct RunHaul {
    RewardList goods;
    RewardList mercenary;
    bool endItem = false;
};
RunHaul collectHaul(const std::vector<RunText>& timeline, GoodsId endItem);
// The run log's "N天前 " for an entry before today, N at most 7; nothing for one of today.
std::string daysAgoText(std::int64_t entryTime, std::int64_t now);

using TreasureBoard = M_Homeland::TreasureBoard;
using TreasureCell = M_Homeland::TreasureCell;
using TreasureThrow = M_Homeland::TreasureThrow;
using TreasureBuy = M_Homeland::TreasureBuy;
using TreasureBought = M_Homeland::TreasureBought;

inline constexpr int kTreasureCells = 18;
// The expedition treasure's box key, one of which each throw spends.
inline constexpr GoodsId kTreasureKey{100044};

// Where a throw from `from` lands and how many cells it walks: cell 1 counts as 19, as the walk comes round to it.
struct TreasureWalk {
    int target = 1;
    int steps = 0;
};
TreasureWalk treasureWalk(int from, int landing);
// The cell a walk position stands for: 19 is cell 1.
inline int treasureCellOf(int position) {
    return (position - 1) % kTreasureCells + 1;
}

// A goods of a treasure list; `isNew` marks what the board gave since the window opened.
struct TreasureGoods {
    GoodsId goodsId;
    Amount count = 0;
    bool isNew = false;
};
// One element a goods, its count the sum of all its entries; the first entry gives the rest. With `newFirst`, an
// element whose first entry is new goes to the front, each in front of those put there before.
std::vector<TreasureGoods> mergeTreasureGoods(const std::vector<TreasureGoods>& entries, bool newFirst);

// A purchase row's day: its limit at the VIP level, the price of each purchase and what the label shows.
Amount treasureDailyLimit(const TreasureTaskRow& row, int vipLevel);
// The price of each purchase of the day in order, up to the last bound; later ones cost the last price.
std::vector<Amount> treasurePriceList(const TreasureTaskRow& row);
// The price of the next purchase after `bought` of the day.
Amount treasurePriceNow(const TreasureTaskRow& row, Amount bought);
// What the row's price label shows: the price at min(bought + 1, limit).
Amount treasurePriceShown(const TreasureTaskRow& row, Amount bought, Amount limit);

// The treasure popup's list: the purchase rows by id, then the expedition treasure's tasks in the task list's order.
struct TreasureTasks {
    std::vector<const TreasureTaskRow*> rows;
    std::vector<M_Task::TaskRecord> tasks;
};

class ExchangeModel : public ModelBase {
public:
    // The trade run was fetched, started or collected; fetched for the run log; its end time moved.
    Event<> EVENT_RUNSHOP_DATA;
    Event<> EVENT_RRUN_LOG;
    Event<> EVENT_UPDATA_RUN_STATE;
    // A run was collected: the exchange gives way to the expedition treasure when it brought the end item.
    Event<RunHaul> EVENT_UPDATA_REWARD;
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

    // The stall of that owner, or of the player when not told.
    void setExchangeInfo(const TradeInfo& info, std::optional<RoleId> owner = std::nullopt);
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

    // The trade run.
    void setMobilesShopData(const MobileShop& record, bool islog);
    void setStarMobilesShopData(const MobileShop& record);
    void setOnMobileShopTime(std::optional<std::int64_t> endTime);
    // Empties the run and gives what the collected timeline brought.
    RunHaul setGetMobileShopReward();
    const std::optional<MobileShop>& getMobilieShopData() const { return _run; }
    const std::vector<RunText>& getTextList() const { return _timeline; }
    const std::vector<std::int64_t>& getRunPaoTime() const { return _entryTimes; }
    const GoodsAmounts& getDailyReward() const { return _daily; }
    std::optional<std::int64_t> getRunCdTime() const { return _cdTime; }
    const std::vector<RunRecord>& getMobilesRecords() const { return _records; }
    std::optional<std::int64_t> getEndTime() const;
    ExchangeConst::State getRunState() const;
    bool isRunCd() const;
    bool checkPaoshangFlag() const { return getRunState() != ExchangeConst::State::Exchanging; }
    // The resource and amount of the next run of that kind; nothing without a cost row.
    std::optional<GoodsAmount> getRunCost(int id) const;
    std::int64_t getRunShoptimes() const { return _times + 1; }
    static GoodsId getTBGoodId();
    static std::optional<GoodsId> getItemTB(int id);
    static std::vector<GoodsId> getRunShowItem(int id);
    static const RunshopTextRow* getRunTextConf(int id);
    static TreasureTasks getTreasureTask();

private:
    void sortTimeline(std::optional<std::int64_t> clipTo);
    void postOwn(Shelf shelf, const StallSlot& slot);
    void replace(Shelf shelf, const StallSlot& slot);
    std::vector<StallSlot>& shelfOf(Shelf shelf);

    std::optional<TradeInfo> _info;
    std::optional<RoleId> _owner;
    std::optional<TradeReport> _report;

    std::optional<MobileShop> _run;
    std::vector<RunText> _timeline;
    std::vector<std::int64_t> _entryTimes;
    GoodsAmounts _daily;
    std::int64_t _times = 0;
    std::optional<std::int64_t> _cdTime;
    std::vector<RunRecord> _records;
};

}  // namespace cloudstep
