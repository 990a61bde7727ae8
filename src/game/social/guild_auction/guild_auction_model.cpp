/*
 * Holds the server's last auction answers and turns lots and sales into sorted lists and display
 * text. A new list replaces the old one and the leaders pushed since; later pushes touch only
 * _leaders, which findLot() lays over the listed lot. The category filter works from the full
 * reply, so one choice does not narrow the next. Setters store first and fire their event
 * afterwards, so listeners read the new state.
 */
#include "game/social/guild_auction/guild_auction_model.h"

#include <algorithm>

#include "game/base/goods/goods_info.h"
#include "game/stores/open/open_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

std::string_view kindWords(std::int64_t kind, bool inLog) {
    switch (kind) {
        case AuctionConst::Typed1: return inLog ? "东征朝歌拍卖的" : "征讨魔教的";
        case AuctionConst::Typed2: return inLog ? "邪灵入侵拍卖的" : "邪灵入侵的";
        case AuctionConst::Typed3: return inLog ? "紫荆之巅拍卖的" : "紫荆之巅的";
        case AuctionConst::Typed4: return inLog ? "全服流拍拍卖的" : "全服流拍的";
        // An unknown kind adds no words, and the sale line then starts with the goods' name.
        default: return "";
    }
}

}  // namespace

const AuctionItemRow* auctionRow(std::int64_t confId) {
    const AuctionItemRow* row = config<AuctionItemRow>().find(static_cast<int>(confId));
    if (!row) log4misc.warn("auction lot {} is not in auction_item_config", confId);
    return row;
}

std::vector<AuctionItem> sortedLots(std::vector<AuctionItem> lots) {
    // Lots without a config row are dropped first, since the comparison below reads the row's
    // order without a null check. Of two lots with equal order the higher form leads, and with
    // equal form the lower flagId.
    std::erase_if(lots, [](const AuctionItem& lot) { return !auctionRow(lot.confId); });
    std::ranges::stable_sort(lots, [](const AuctionItem& a, const AuctionItem& b) {
        const int orderA = auctionRow(a.confId)->order;
        const int orderB = auctionRow(b.confId)->order;
        if (orderA != orderB) return orderA > orderB;
        if (a.form != b.form) return a.form > b.form;
        return a.flagId < b.flagId;
    });
    return lots;
}

std::vector<AuctionItem> filterLots(const std::vector<AuctionItem>& lots, int mark, std::int64_t me) {
    std::vector<AuctionItem> kept;
    for (const AuctionItem& lot : lots) {
        bool keep = mark == AuctionConst::kAllGoods;
        if (mark == AuctionConst::kMyGoods) {
            // A roleId of 0 means no bidder, so such a lot is not counted as the player's.
            keep = lot.roleId.has() && lot.roleId != 0 && *lot.roleId == me;
        } else if (!keep) {
            const AuctionItemRow* row = config<AuctionItemRow>().find(static_cast<int>(lot.confId));
            // A lot without a row fits no category, though it still passes under the mark for
            // every lot.
            keep = row && row->marknum == mark;
        }
        if (keep) kept.push_back(lot);
    }
    return kept;
}

std::string auctionCountdown(std::int64_t seconds) {
    return countdownText(seconds) + "后结束";
}

std::string saleLine(const AuctionSale& sale, bool inLog) {
    return fillText("$1$2被$3以$4元宝拍走", kindWords(sale.actType, inLog), getGoodsName(sale.goodsId),
                    sale.buyType == 1 ? "一口价" : "竞价", *sale.price);
}

std::string saleTime(std::int64_t time) {
    const Date date = serverTime().getTimeDate(time);
    return fillText("[$1-$2 $3:$4]", date.month, date.day, date.hour, date.min);
}

void AuctionModel::setAuctionData(const M_AuctionHouse::Info& reply, int kind) {
    _reply = reply;
    _kind = kind;
    // The full list is shown at first; a mark chosen earlier is kept but not applied until
    // setScreenInfo() is called.
    _shown = *reply.itemList;
    // The new list names its own bidders, so leaders pushed for the old one must not cover them.
    _leaders.clear();
    _bidRate = reply.bidRate.has() ? std::optional<std::int64_t>(*reply.bidRate) : std::nullopt;
    EVENT_AUCTION_GET.fire();
}

std::vector<AuctionSale> AuctionModel::getNewTwoLog() const {
    return _reply && _reply->logs.has() ? *_reply->logs : std::vector<AuctionSale>{};
}

bool AuctionModel::setScreenInfo(int mark, std::int64_t me) {
    _mark = mark;
    // With no list to filter the answer is true, so the caller does not report an empty category;
    // the mark is still kept.
    if (!_reply || !_reply->itemList.has()) return true;
    _shown = filterLots(*_reply->itemList, mark, me);
    return !_shown->empty();
}

void AuctionModel::setNewItemInfo(const AuctionChange& change) {
    // A change without a roleId leaves the known leader alone, yet the event below still fires.
    if (change.roleId.has()) _leaders[change.flagId] = change.roleId;
    EVENT_UPDATE_AUCTION.fire(change);
}

std::optional<AuctionItem> AuctionModel::findLot(std::int64_t flagId) const {
    if (!_reply) return std::nullopt;
    const auto found = std::ranges::find(*_reply->itemList, flagId, [](const AuctionItem& lot) { return *lot.flagId; });
    if (found == _reply->itemList->end()) return std::nullopt;
    // A copy is changed and the stored reply stays as received. If the list has lot 12 led by 7
    // and a push named 9, the copy says 9, with its other fields as listed.
    AuctionItem lot = *found;
    if (const auto leader = _leaders.find(flagId); leader != _leaders.end()) lot.roleId = leader->second;
    return lot;
}

void AuctionModel::setAuctionLog(const M_AuctionHouse::Logs& reply) {
    _logs = reply;
    EVENT_AUCTION_LOG.fire();
}

// The main screen may be drawn before the first flag comes: its auction buttons are gated again.
void AuctionModel::setOnShow(std::int64_t flag) {
    // An unset flag differs from any value, so the first answer counts as a change even when it is
    // 0.
    const bool changed = _show != flag;
    _show = flag;
    if (changed) model<OpenModel>().onSystemChange();
    EVENT_AUCTION_SHOW.fire();
}

// Unlike setOnShow(), this asks the gates again even for an equal flag, and does not fire
// EVENT_AUCTION_SHOW.
void AuctionModel::setOnSynShow(std::int64_t flag) {
    _show = flag;
    model<OpenModel>().onSystemChange();
}

}  // namespace cloudstep
