/*
 * Holds one stall, one trade run and the last offline report, and fires events once a reply has
 * been worked in. A stall reply is brought to a fixed set of slots, which trades and pushed log
 * entries then change one at a time; until a stall is held, such changes are dropped. A run reply
 * becomes a timeline sorted by time, and its end time decides the run's state. The free functions
 * ahead of the class methods work from their arguments, the config tables and the server clock,
 * and hold no state.
 */
#include "game/homeland/exchange/exchange_model.h"

#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/task_const.h"
#include "game/base/vip_config.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

bool hasRow(GoodsId goodsId) {
    return ExchangeModel::getSortConfById(goodsId) != nullptr;
}

// The goods' own order: its goods type up, quality down, id up.
void sortByGoods(std::vector<GoodsId>& ids) {
    // Quality is negated so that an ascending sort puts the higher one first. Goods without a row
    // sort as type 0 and quality 0.
    const auto key = [](GoodsId id) {
        const GoodsRow* row = getGoodsCfgById(id);
        return std::tuple(row ? static_cast<int>(row->goodsType) : 0, row ? -row->quality : 0, id.value());
    };
    std::ranges::stable_sort(ids, [&key](GoodsId a, GoodsId b) { return key(a) < key(b); });
}

}  // namespace

// An entry due exactly now counts: times 10, 20 and 30 at 20 give 2.
size_t dueEntries(const std::vector<std::int64_t>& times, std::int64_t now) {
    return static_cast<size_t>(std::ranges::count_if(times, [now](std::int64_t time) { return time <= now; }));
}

GoodsAmounts mergeGoods(const std::vector<Goods>& goods) {
    GoodsAmounts merged;
    for (const Goods& one : goods) {
        // An entry without an id is dropped, while one without a count still makes an element,
        // with amount 0. Goods 5 x2, 7 x1, 5 x3 become 5 x5, 7 x1.
        if (!one.goodsId.has()) continue;
        const auto same = std::ranges::find(merged, *one.goodsId, &GoodsAmount::goodsId);
        if (same != merged.end()) {
            same->amount += one.count.orElse(0);
        } else {
            merged.push_back({*one.goodsId, one.count.orElse(0)});
        }
    }
    return merged;
}

RunHaul collectHaul(const std::vector<RunText>& timeline, GoodsId endItem) {
    std::vector<Goods> gained;
    std::vector<Goods> extra;
    for (const RunText& entry : timeline) {
        gained.insert(gained.end(), entry.goodsList->begin(), entry.goodsList->end());
        extra.insert(extra.end(), entry.extraGoods->begin(), entry.extraGoods->end());
    }
    RunHaul haul;
    // The run's goods and the disciple's extras are merged apart, so goods found in both stay two
    // entries. Only the run's own goods can set endItem. Merging first leaves one element per id,
    // so the insertion at the front happens at most once.
    for (const GoodsAmount& goods : mergeGoods(gained)) {
        const RewardEntry entry{.goodsId = goods.goodsId, .amount = goods.amount};
        if (goods.goodsId == endItem) {
            haul.endItem = true;
            haul.goods.insert(haul.goods.begin(), entry);
        } else {
            haul.goods.push_back(entry);
        }
    }
    for (const GoodsAmount& goods : mergeGoods(extra)) {
        haul.mercenary.push_back({.goodsId = goods.goodsId, .amount = goods.amount, .mercenary = true});
    }
    return haul;
}

std::string daysAgoText(std::int64_t entryTime, std::int64_t now) {
    if (entryTime >= serverTime().getDayTime(0, 0, 0, now)) return {};
    // Counts started spans of 24 hours, not calendar days: an entry of yesterday gives 1 when 2
    // hours old, but 2 when 25 hours old.
    const std::int64_t days = std::min<std::int64_t>(7, (now - entryTime + 86399) / 86400);
    return fillTemplate("%s天前 ", days);
}

TreasureWalk treasureWalk(int from, int landing) {
    // From cell 16, landing on 1 gives target 19 and 3 steps; landing on 18 gives target 18 and 2
    // steps.
    const int target = landing == 1 ? kTreasureCells + 1 : landing;
    return {target, target - from};
}

std::vector<TreasureGoods> mergeTreasureGoods(const std::vector<TreasureGoods>& entries, bool newFirst) {
    std::vector<TreasureGoods> merged;
    for (const TreasureGoods& entry : entries) {
        const auto same = std::ranges::find(merged, entry.goodsId, &TreasureGoods::goodsId);
        if (same != merged.end()) {
            same->count += entry.count;
        } else {
            merged.push_back(entry);
        }
    }
    if (!newFirst) return merged;
    // Two passes keep the old elements in their order, while inserting at the front reverses the
    // new ones: new A, old B, new C come out as C, A, B.
    std::vector<TreasureGoods> ordered;
    for (const TreasureGoods& element : merged) {
        if (element.isNew) {
            ordered.insert(ordered.begin(), element);
        }
    }
    for (const TreasureGoods& element : merged) {
        if (!element.isNew) ordered.push_back(element);
    }
    return ordered;
}

Amount treasureDailyLimit(const TreasureTaskRow& row, int vipLevel) {
    const VipRow* vip = config<VipRow>().find(vipLevel);
    // A VIP level without a row allows no purchases.
    return vip ? vip->privilege(row.viplId) : 0;
}

std::vector<Amount> treasurePriceList(const TreasureTaskRow& row) {
    std::vector<Amount> prices;
    // Each step is a bound and a price, the bound being the number of the last purchase at that
    // price. Steps {3, 10} and {5, 20} give 10, 10, 10, 20, 20. A bound no higher than the one
    // before adds nothing.
    for (const std::vector<Amount>& step : row.costNum) {
        if (step.size() < 2) continue;
        while (std::ssize(prices) < step[0]) prices.push_back(step[1]);
    }
    return prices;
}

Amount treasurePriceNow(const TreasureTaskRow& row, Amount bought) {
    const std::vector<Amount> prices = treasurePriceList(row);
    if (prices.empty()) return 0;
    // `bought` serves as the index of the next purchase, so it must not be negative. With the
    // prices 10, 10, 10, 20, 20, a value of 2 gives 10, and 3 or 9 gives 20.
    return bought < std::ssize(prices) ? prices[static_cast<size_t>(bought)] : prices.back();
}

Amount treasurePriceShown(const TreasureTaskRow& row, Amount bought, Amount limit) {
    // The cap makes a used-up row keep showing its last purchase's price. With steps {3, 10} and
    // {5, 20}, limit 3 and 3 bought, this gives 10 where treasurePriceNow gives 20. The first
    // bound that reaches the purchase decides, so the bounds must rise.
    const Amount purchase = std::min(bought + 1, limit);
    Amount last = 0;
    for (const std::vector<Amount>& step : row.costNum) {
        if (step.size() < 2) continue;
        if (step[0] >= purchase) return step[1];
        last = step[1];
    }
    return last;
}

Amount tradeTax(Amount total, Amount percent) {
    if (total <= 0 || percent <= 0) return 0;
    // Adding 99 before the integer division rounds up: 250 at 5 percent gives 1349 / 100 = 13,
    // while 200 gives exactly 10.
    return (total * percent + 99) / 100;
}

Amount tradeTallage() {
    return commonConfig<Amount>("tradeTallage", 0);
}

std::string tradeLogTime(std::int64_t time) {
    const Date d = serverTime().getTimeDate(time);
    return fmt::format("{:04}.{:02}.{:02} {:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.min, d.sec);
}

std::vector<StallSlot> shelfSlots(const std::vector<StallSlot>& list) {
    std::vector<StallSlot> slots(ExchangeConst::kSlots);
    // The slots are numbered beforehand so that one left empty still knows its place.
    for (int index = 1; index <= ExchangeConst::kSlots; ++index) slots[static_cast<size_t>(index - 1)].index = index;
    for (const StallSlot& slot : list) {
        const std::int64_t index = slot.index.orElse(0);
        if (index < 1 || index > ExchangeConst::kSlots) {
            log4misc.warn("stall slot {} is not on a shelf", index);
            continue;
        }
        // A slot whose goodsId is the default value counts as empty and passes. Goods without a
        // price row could not be priced, so their slot stays empty.
        if (slot.goodsId.has() && *slot.goodsId != GoodsId{} && !hasRow(*slot.goodsId)) {
            log4misc.warn("stall goods {} is not in xj_trade_price", slot.goodsId->value());
            continue;
        }
        // If two entries name the same index, the later one wins.
        slots[static_cast<size_t>(index - 1)] = slot;
    }
    return slots;
}

// Gross earnings, with no tax taken off: 4 units at 30 add 120. Goods without a price row add
// nothing.
Amount reportEarned(const std::vector<Goods>& sold) {
    Amount earned = 0;
    for (const Goods& goods : sold) {
        if (!goods.goodsId.has()) continue;
        if (const std::optional<GoodsAmount> price = ExchangeModel::constPrice(*goods.goodsId, goods.count.orElse(0))) {
            earned += price->amount;
        }
    }
    return earned;
}

RoleId ExchangeModel::getVisitorId() {
    const XuanJingModel& homeland = model<XuanJingModel>();
    // Needs the friend's data as well as the tag, because the id is read from it; isVisiting asks
    // for the tag alone.
    if (homeland.getXjFriendTag() && homeland.getFriendData()) return *homeland.getFriendData()->roleId;
    return model<RoleModel>().getRoleId();
}

bool ExchangeModel::isVisiting() {
    return model<XuanJingModel>().getXjFriendTag();
}

void ExchangeModel::setExchangeInfo(const TradeInfo& info, std::optional<RoleId> owner) {
    _info = info;
    _owner = owner;
    // Both shelves get exactly kSlots entries here. replace and addNewLog rely on that when they
    // index or walk a shelf.
    _info->sellList = shelfSlots(*info.sellList);
    _info->wantBuyList = shelfSlots(*info.wantBuyList);
    std::vector<TradeLog> kept;
    for (const TradeLog& entry : *info.tradeLog) {
        if (!getGoodsCfgById(*entry.goodsId)) {
            log4misc.warn("trade log goods {} has no row", entry.goodsId->value());
            continue;
        }
        kept.push_back(entry);
    }
    _info->tradeLog = kept;
    // Events fire after the whole stall is in place, since listeners read it back from the model.
    // The peers' event carries no slot and serves the code outside the exchange.
    EVENT_GET_EXCHANGE_SUC.fire(std::nullopt);
    homelandPeers().exchange.EVENT_GET_EXCHANGE_SUC.fire();
    EVENT_SHELF_POSTED.fire();
}

// The caller must have checked that a stall is held. The reference points into it, so it must not
// be kept past the next setExchangeInfo.
std::vector<StallSlot>& ExchangeModel::shelfOf(Shelf shelf) {
    return shelf == Shelf::sell ? _info->sellList.edit() : _info->wantBuyList.edit();
}

void ExchangeModel::replace(Shelf shelf, const StallSlot& slot) {
    if (!_info) return;
    // Running the single slot through shelfSlots applies the same checks as a full load: unknown
    // goods at index 2 leave slot 2 empty. A bad index is logged there before the return below.
    const std::vector<StallSlot> checked = shelfSlots({slot});
    const std::int64_t index = slot.index.orElse(0);
    if (index < 1 || index > ExchangeConst::kSlots) return;
    shelfOf(shelf)[static_cast<size_t>(index - 1)] = checked[static_cast<size_t>(index - 1)];
    EVENT_GET_EXCHANGE_SUC.fire(slot);
    homelandPeers().exchange.EVENT_GET_EXCHANGE_SUC.fire();
}

void ExchangeModel::postOwn(Shelf shelf, const StallSlot& slot) {
    replace(shelf, slot);
    EVENT_SHELF_POSTED.fire();
}

void ExchangeModel::reqTradeReport(const TradeReport& report) {
    // An empty report neither replaces the one held nor raises the event.
    if (report.sellList->empty() && report.wantBuyList->empty()) return;
    _report = report;
    EVENT_OFFLINE_REPORT.fire();
}

const std::optional<TradeReport>& ExchangeModel::getOfflineReport() {
    // rewardFlag is what checkExchangeFlag reads for the own stall, and the peers' event lets its
    // listeners ask again. The report itself is kept and can be read again.
    if (_info) _info->rewardFlag = false;
    homelandPeers().exchange.EVENT_GET_EXCHANGE_SUC.fire();
    return _report;
}

// Returns a copy, so changing it does not touch the stall. Whatever cannot be found comes back as
// an empty slot that carries the index asked for.
StallSlot ExchangeModel::slotAt(Shelf shelf, int index) const {
    if (!_info || index < 1 || index > ExchangeConst::kSlots) return StallSlot{.index = index};
    const std::vector<StallSlot>& list = shelf == Shelf::sell ? *_info->sellList : *_info->wantBuyList;
    return index <= std::ssize(list) ? list[static_cast<size_t>(index - 1)] : StallSlot{.index = index};
}

bool ExchangeModel::checkShelf(GoodsId goodsId, Shelf shelf) const {
    for (int index = 1; index <= ExchangeConst::kSlots; ++index) {
        const StallSlot slot = slotAt(shelf, index);
        // The count is not looked at: a slot that addNewLog brought down to 0 keeps its goodsId
        // and still counts as holding the goods.
        if (slot.goodsId.has() && *slot.goodsId == goodsId) return true;
    }
    return false;
}

const std::vector<TradeLog>& ExchangeModel::getExchangeLog() const {
    // Lets the method return a reference even while no stall is held.
    static const std::vector<TradeLog> none;
    return _info ? *_info->tradeLog : none;
}

void ExchangeModel::addNewLog(const TradeLog& entry) {
    if (!_info) return;
    // A trade on the player's own stall while a friend's is held belongs to neither: the own stall is read again
    // whenever it is shown.
    if (_owner && *_owner != model<RoleModel>().getRoleId()) return;
    if (!getGoodsCfgById(*entry.goodsId)) {
        log4misc.warn("trade log goods {} has no row", entry.goodsId->value());
        return;
    }
    // Type 2 takes from the sell shelf, any other type from the buy shelf.
    std::vector<StallSlot>& shelf = shelfOf(entry.type.orElse(0) == 2 ? Shelf::sell : Shelf::buy);
    TradeLogApplied applied{.entry = entry};
    for (StallSlot& slot : shelf) {
        if (!slot.goodsId.has() || *slot.goodsId != *entry.goodsId) continue;
        // Just the first slot with these goods is changed, and its count stops at 0: 5 less 3
        // leaves 2, 5 less 8 leaves 0. Without a matching slot the entry is still logged and
        // shopGoode stays empty.
        slot.count = std::max<Amount>(0, slot.count.orElse(0) - entry.count.orElse(0));
        applied.shopGoode = slot;
        break;
    }
    _info->rewardFlag = true;
    _info->tradeLog.edit().push_back(entry);
    EVENT_ADD_NEW_LOG.fire(applied);
    homelandPeers().exchange.EVENT_GET_EXCHANGE_SUC.fire();
}

std::optional<GoodsAmount> ExchangeModel::constPrice(GoodsId goodsId, Amount count) {
    const TradePriceRow* row = getSortConfById(goodsId);
    if (!row) return std::nullopt;
    return GoodsAmount{row->resourceId, row->price * count};
}

const TradePriceRow* ExchangeModel::getSortConfById(GoodsId goodsId) {
    return config<TradePriceRow>().find(goodsId);
}

std::string ExchangeModel::createLogText(const TradeLog& entry, std::string_view timeColor) {
    const GoodsId goodsId = *entry.goodsId;
    const std::string goodsColor(getQuality16Color(getGoodsCfgById(goodsId) ? getGoodsCfgById(goodsId)->quality : 1));
    const std::string goodsName = escapeText(getGoodsName(goodsId));
    const std::string currency = getGoodsName(*entry.resId);
    // The nickname is escaped because the result is read as markup; the colour tags around it and
    // the icon put in front of it are meant to work as such.
    std::string player = fillText("<font color=$1>$2</font>", std::string(getQuality16Color(entry.quality.orElse(1))),
                                  escapeText(entry.nickname.orElse("")));
    if (entry.godNameLv.has()) {
        const GodNameRow* godName = getGodNameConfById(*entry.godNameLv);
        if (godName && godName->icon != 0) {
            player = fillText("<img scale=0.8 path=$1 />", iconMgr::getXianMingIcon(godName->icon)) + player;
        }
    }
    const std::string time = tradeLogTime(entry.time.orElse(0));
    // The two templates take their values in different orders: the first names the currency paid
    // before the player and the goods, the second names the goods and the player before the
    // currency. A change to either text must keep its positions in step with the arguments here.
    if (entry.type.orElse(0) == 1) {
        return fillText(ExchangeConst::LogText1, timeColor, time, entry.resCount.orElse(0), currency, player,
                        entry.count.orElse(0), goodsColor, goodsName);
    }
    return fillText(ExchangeConst::LogText2, timeColor, time, entry.count.orElse(0), goodsColor, goodsName, player,
                    entry.resCount.orElse(0), currency);
}

std::vector<const TradePriceRow*> ExchangeModel::getSortConfByType(int itemType) {
    std::vector<GoodsId> ids;
    for (const TradePriceRow& row : config<TradePriceRow>()) {
        if (row.itemType == itemType) ids.push_back(row.id);
    }
    sortByGoods(ids);
    std::vector<const TradePriceRow*> rows;
    // The ids were read from this same table, so none of these pointers is null.
    for (const GoodsId id : ids) rows.push_back(getSortConfById(id));
    return rows;
}

GoodsAmounts ExchangeModel::getExchangeGoode(int itemType) {
    const BagModel& bag = model<BagModel>();
    const LineupModel& lineup = model<LineupModel>();
    std::vector<GoodsId> ids;
    GoodsAmounts offered;
    for (const TradePriceRow& row : config<TradePriceRow>()) {
        if (row.itemType != itemType) continue;
        Amount count = bag.getGoodsCountById(row.id);
        const GoodsRow* goods = getGoodsCfgById(row.id);
        // A disciple that stands in the lineup keeps one copy back.
        if (goods && goods->storePlace == BagType::DISCIPLE && lineup.isDiscipleBattleByGoodsId(row.id)) --count;
        // With a single copy that stands in the lineup the count falls to 0, and the disciple is
        // not offered.
        if (count > 0) offered.push_back({row.id, count});
    }
    for (const GoodsAmount& one : offered) ids.push_back(one.goodsId);
    sortByGoods(ids);
    GoodsAmounts sorted;
    for (const GoodsId id : ids) {
        // The search cannot fail, because the ids were taken from `offered` and sorting only
        // reorders them.
        sorted.push_back(*std::ranges::find(offered, id, &GoodsAmount::goodsId));
    }
    return sorted;
}

bool ExchangeModel::checkExchangeFlag() const {
    if (!_info) return false;
    // On the own stall the flag means trades not yet looked at; on a friend's it means some slot
    // still has units to trade.
    if (!isVisiting()) return _info->rewardFlag.orElse(false);
    for (const Shelf shelf : {Shelf::sell, Shelf::buy}) {
        for (int index = 1; index <= ExchangeConst::kSlots; ++index) {
            if (slotAt(shelf, index).count.orElse(0) > 0) return true;
        }
    }
    return false;
}

bool ExchangeModel::checkTongShangFlag() const {
    if (isVisiting()) return false;
    const std::vector<TaskRecord> tasks = model<TaskModel>().getTaskLsByType(TaskType::ExpeditionTreasure);
    return std::ranges::any_of(
        tasks, [](const TaskRecord& task) { return task.complete.orElse(false) && !task.finish.orElse(false); });
}

void ExchangeModel::sortTimeline(std::optional<std::int64_t> clipTo) {
    // Clipping comes before sorting so that the order matches the final times. With an end of
    // 1000, entries at 900 and 1100 become 900 and 1000; entries that end up at the same time keep
    // the order they had in the list.
    if (clipTo) {
        for (RunText& entry : _timeline) {
            if (entry.time.orElse(0) > *clipTo) entry.time = *clipTo;
        }
    }
    std::ranges::stable_sort(_timeline, {}, [](const RunText& entry) { return entry.time.orElse(0); });
    // _entryTimes matches _timeline index by index, so the two must be rebuilt or cleared
    // together.
    _entryTimes.clear();
    for (const RunText& entry : _timeline) _entryTimes.push_back(entry.time.orElse(0));
}

void ExchangeModel::setMobilesShopData(const MobileShop& record, bool islog) {
    _run = record;
    _timeline = *record.textList;
    _times = record.times.orElse(0);
    _cdTime = record.cdTime.has() ? std::optional(*record.cdTime) : std::nullopt;
    _records = *record.records;
    _daily = mergeGoods(*record.dailyReward);
    sortTimeline(std::nullopt);
    (islog ? EVENT_RRUN_LOG : EVENT_RUNSHOP_DATA).fire();
}

void ExchangeModel::setStarMobilesShopData(const MobileShop& record) {
    // The count is raised here and not read from the reply. getRunCost picks the next price by it,
    // so this must run once for each started run.
    ++_times;
    _run = record;
    _timeline = *record.textList;
    _cdTime = record.cdTime.has() ? std::optional(*record.cdTime) : std::nullopt;
    _daily.clear();
    // getEndTime reads _run, which therefore has to be assigned first.
    sortTimeline(getEndTime());
    // The caravan leaves the homeland's map once more, and has not come back yet.
    XuanJingModel& homeland = model<XuanJingModel>();
    homeland.setPlayableDayuEff2(true);
    homeland.setPlayedDayuEff1(false);
    EVENT_RUNSHOP_DATA.fire();
}

void ExchangeModel::setOnMobileShopTime(std::optional<std::int64_t> endTime) {
    // Without a held run the pushed time is dropped and just the event fires. Clipping overwrites
    // the entries' times, so a later end time does not bring the earlier ones back.
    if (endTime && _run) {
        _run->endTime = *endTime;
        if (!_timeline.empty()) sortTimeline(endTime);
    }
    EVENT_UPDATA_RUN_STATE.fire();
}

RunHaul ExchangeModel::setGetMobileShopReward() {
    // The haul has to be collected before the timeline is cleared below.
    RunHaul haul = collectHaul(_timeline, getTBGoodId());
    _daily.clear();
    _timeline.clear();
    _entryTimes.clear();
    // Without an end time getRunState answers NoExchange, so the run counts as over although _run
    // is still held.
    if (_run) _run->endTime.unset();
    if (!haul.goods.empty() || !haul.mercenary.empty()) EVENT_UPDATA_REWARD.fire(haul);
    EVENT_RUNSHOP_DATA.fire();
    return haul;
}

std::optional<std::int64_t> ExchangeModel::getEndTime() const {
    if (!_run || !_run->endTime.has()) return std::nullopt;
    return *_run->endTime;
}

ExchangeConst::State ExchangeModel::getRunState() const {
    const std::optional<std::int64_t> end = getEndTime();
    if (!end) return ExchangeConst::State::NoExchange;
    // The end second still belongs to the run: with an end of 100, time 100 is Exchanging and 101
    // is Pickable. isRunCd compares strictly and is already false at 100.
    return serverTime().getTime() <= *end ? ExchangeConst::State::Exchanging : ExchangeConst::State::Pickable;
}

bool ExchangeModel::isRunCd() const {
    const std::optional<std::int64_t> end = getEndTime();
    return end && *end > serverTime().getTime();
}

std::optional<GoodsAmount> ExchangeModel::getRunCost(int id) const {
    const RunshopRow* row = config<RunshopRow>().find(id);
    if (!row || row->cost.empty()) return std::nullopt;
    // The runs made so far pick the cost, and later ones stay at the last entry: with three
    // entries, 0 runs take the first and 5 runs the third. The goods id and amount are the second
    // and third numbers of the entry.
    const size_t at = std::min<size_t>(static_cast<size_t>(_times), row->cost.size() - 1);
    const std::vector<std::int64_t>& triple = row->cost[at];
    if (triple.size() < 3) return std::nullopt;
    return GoodsAmount{GoodsId(triple[1]), triple[2]};
}

GoodsId ExchangeModel::getTBGoodId() {
    // The end item is always read from row 2, and a missing row or item gives the default id.
    const RunshopRow* row = config<RunshopRow>().find(2);
    return row && row->itemEnd ? *row->itemEnd : GoodsId{};
}

std::optional<GoodsId> ExchangeModel::getItemTB(int id) {
    const RunshopRow* row = config<RunshopRow>().find(id);
    return row ? row->itemTB : std::nullopt;
}

std::vector<GoodsId> ExchangeModel::getRunShowItem(int id) {
    const RunshopRow* row = config<RunshopRow>().find(id);
    return row ? row->showItem : std::vector<GoodsId>{};
}

const RunshopTextRow* ExchangeModel::getRunTextConf(int id) {
    return config<RunshopTextRow>().find(id);
}

TreasureTasks ExchangeModel::getTreasureTask() {
    TreasureTasks list;
    // The list holds pointers into the config table, not copies, so it depends on that table
    // staying in place.
    for (const TreasureTaskRow& row : config<TreasureTaskRow>()) list.rows.push_back(&row);
    std::ranges::stable_sort(list.rows, {}, &TreasureTaskRow::id);
    list.tasks = model<TaskModel>().getTaskLsByType(TaskType::ExpeditionTreasure);
    return list;
}

}  // namespace cloudstep
