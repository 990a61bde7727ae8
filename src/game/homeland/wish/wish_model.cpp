/*
 * Keeps one optional pool and one list of records, and answers the windows' questions from them
 * and from the config tables. Replies and the push replace the pool and then fire an event, so a
 * listener already reads the new state. Until a pool is set, the getters answer level 1 with no
 * experience and no blessings. getDiscipleList gathers the bag's disciples with their lineup and
 * fate standing, and orderWishDisciples filters and sorts them without touching the model.
 */
#include "game/homeland/wish/wish_model.h"

#include <algorithm>
#include <set>

#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"

namespace cloudstep {

RewardList mergeMercenaryGoods(const std::vector<Goods>& extraGoods) {
    RewardList merged;
    for (const Goods& entry : extraGoods) {
        // Goods 7 x2, 9 x1, 7 x3 come out as 7 x5, 9 x1: a repeated id adds to its first entry.
        const auto same =
            std::ranges::find_if(merged, [&entry](const RewardEntry& one) { return one.goodsId == *entry.goodsId; });
        if (same != merged.end()) {
            same->amount += *entry.count;
            continue;
        }
        merged.push_back({.goodsId = *entry.goodsId, .amount = *entry.count, .mercenary = true});
    }
    return merged;
}

WishDraw wishDraw(const std::vector<Goods>& goodsList, std::int64_t targetIdx) {
    std::vector<Goods> list = goodsList;
    // targetIdx counts from 1, so 0 is outside the list just as size + 1 is.
    const bool inList = targetIdx >= 1 && targetIdx <= std::ssize(list);
    WishDraw draw;
    if (inList) {
        const Goods& won = list[static_cast<size_t>(targetIdx - 1)];
        draw.won = GoodsAmount{*won.goodsId, *won.count};
        // The won goods are copied before this swap, since `won` refers to a slot whose content
        // changes here. With goods A B C D E and targetIdx 2, draw.won is B and the cells read A D
        // C B E. In a list of seven with targetIdx 6, the swap also brings the won goods into the
        // cells, which the sixth place would miss.
        if (std::ssize(list) >= kDrawCells) std::swap(list[kWonCell - 1], list[static_cast<size_t>(targetIdx - 1)]);
    }
    for (size_t cell = 0; cell < draw.cells.size() && cell < list.size(); ++cell) {
        draw.cells[cell] = GoodsAmount{*list[cell].goodsId, *list[cell].count};
    }
    return draw;
}

// Compares calendar dates, not elapsed hours: 23:59 and 00:01 two minutes later are different
// days.
bool sameLocalDay(std::int64_t claimed, std::int64_t now) {
    const Date a = serverTime().getTimeDate(claimed);
    const Date b = serverTime().getTimeDate(now);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::vector<WishCandidate> orderWishDisciples(std::vector<WishCandidate> bag, bool isWish,
                                              const std::function<bool(GoodsId)>& wishable) {
    const auto standing = [](const WishCandidate& one) { return one.lineupPlace.has_value() || one.fate; };
    if (isWish) {
        // Two passes put the standing copies ahead of the others, because the duplicate check
        // below keeps the first copy of each goods id. Between two copies that both stand, bag
        // order decides.
        std::vector<WishCandidate> kept;
        for (const WishCandidate& one : bag) {
            if (wishable(one.goodsId) && standing(one)) kept.push_back(one);
        }
        for (const WishCandidate& one : bag) {
            if (wishable(one.goodsId) && !standing(one)) kept.push_back(one);
        }
        std::set<GoodsId> seen;
        std::erase_if(kept, [&seen](const WishCandidate& one) { return !seen.insert(one.goodsId).second; });
        bag = std::move(kept);
    }
    // Lineup comes first by ascending place, then fate, then the rest, the last two by descending
    // goods id. Places 3 and 1, a fate disciple of id 20 and others of ids 10 and 30 are listed as
    // place 1, place 3, 20, 30, 10. A disciple in both lineup and fate ranks as lineup. The stable
    // sort leaves copies of equal id in their earlier order.
    const auto rank = [](const WishCandidate& one) { return one.lineupPlace ? 2 : one.fate ? 1 : 0; };
    std::ranges::stable_sort(bag, [&rank](const WishCandidate& a, const WishCandidate& b) {
        if (rank(a) != rank(b)) return rank(a) > rank(b);
        if (rank(a) == 2) return *a.lineupPlace < *b.lineupPlace;
        return a.goodsId > b.goodsId;
    });
    return bag;
}

// Fires no event, unlike the setters for replies.
void WishModel::setWishData() {
    _pool = model<XuanJingModel>().getWishpool();
}

void WishModel::setBlessRecords(const std::vector<BlessRecord>& records) {
    _records = records;
    EVENT_WISH_LOG.fire();
}

// The reply brings separate fields, not a pool, so a new pool is built from them. The old pool's
// claim time is not carried over when the reply has none.
void WishModel::setWished(const WishResult& result) {
    _pool = WishingPool{.level = result.level, .exp = result.exp, .bless = result.bless};
    if (result.lastFudaiTime.has()) _pool->lastFudaiTime = *result.lastFudaiTime;
    // The wish is added to the record here without asking the server again. Type 1 is the type
    // that getFriendLog leaves out.
    _records.push_back({.recordType = 1});
    EVENT_WISH_REAULT.fire(result);
}

void WishModel::setFudai(const WishingPool& pool) {
    _pool = pool;
    EVENT_WISH_UPDATA.fire();
}

int WishModel::setLevelUp(const WishingPool& pool) {
    // Must be read before the assignment, or it would be the new level.
    const auto before = static_cast<int>(getLevel());
    _pool = pool;
    EVENT_WISH_UPDATA.fire();
    return before;
}

// Both models are updated before the event fires, so its listeners do not run between the two
// changes.
void WishModel::setBlessed(const WishingPool& pool) {
    _pool = pool;
    // The homeland keeps the friend's pool too, and no longer offers the blessing.
    model<XuanJingModel>().setReqOpenData({.wishingPool = pool, .canBless = false});
    EVENT_BLESS_FRIEND.fire();
}

void WishModel::onSynWishingPool(const WishingPool& pool) {
    if (model<XuanJingModel>().getFriendData()) return;
    _pool = pool;
    EVENT_WISH_UPDATA.fire();
}

std::int64_t WishModel::getLevel() const {
    return _pool ? _pool->level.orElse(1) : 1;
}

std::int64_t WishModel::getEXp() const {
    return _pool ? _pool->exp.orElse(0) : 0;
}

std::int64_t WishModel::getBless() const {
    return _pool ? _pool->bless.orElse(0) : 0;
}

// Empty both for a level with no row and for a row without needExp; isTopLevel takes either as the
// top.
std::optional<std::int64_t> WishModel::getNeedExp(std::int64_t level) {
    const WishpoolLevelRow* row = config<WishpoolLevelRow>().find(static_cast<int>(level));
    return row ? row->needExp : std::nullopt;
}

GoodsAmounts WishModel::getUpReward(std::int64_t level) {
    const WishpoolLevelRow* row = config<WishpoolLevelRow>().find(static_cast<int>(level));
    return row ? row->upReward : GoodsAmounts{};
}

GoodsAmounts WishModel::getFubaoReward(std::int64_t level) {
    const WishpoolLevelRow* row = config<WishpoolLevelRow>().find(static_cast<int>(level));
    return row ? row->fubaoRewardShow : GoodsAmounts{};
}

// With a need of 100, 99 experience is too little and 100 is enough. A level without a need cannot
// be raised, however much experience there is.
bool WishModel::isCanUpgrade() const {
    const std::optional<std::int64_t> need = getNeedExp(getLevel());
    return need && *need <= getEXp();
}

// Looks at the blessings alone; whether today's bag was already taken is isToDayGetReward's
// question.
bool WishModel::isCanGetFuDai() const {
    return _pool && getBless() >= kFullBless;
}

bool WishModel::isToDayGetReward() const {
    if (!_pool || !_pool->lastFudaiTime.has()) return false;
    return sameLocalDay(*_pool->lastFudaiTime, model<RoleModel>().getServerTime());
}

std::optional<GoodsAmount> WishModel::getWishGoods() {
    const auto value = commonConfig<std::vector<std::int64_t>>("wishGoods", {});
    // Guards the two reads below: the first number is the goods id, the second the count.
    if (value.size() < 2) return std::nullopt;
    return GoodsAmount{GoodsId(value[0]), value[1]};
}

// The first row in table order wins when several sell the same goods; null when no row does.
const MallRow* WishModel::getMallConf(GoodsId goodsId) {
    for (const MallRow& row : config<MallRow>()) {
        if (row.goodsId == goodsId) return &row;
    }
    return nullptr;
}

std::vector<const BlessConfRow*> WishModel::getBlessConf() {
    std::vector<const BlessConfRow*> rows;
    for (const BlessConfRow& row : config<BlessConfRow>()) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &BlessConfRow::id);
    return rows;
}

std::string WishModel::getBlessDes(int blessId) {
    const BlessConfRow* row = config<BlessConfRow>().find(blessId);
    return row ? row->name : std::string();
}

std::vector<BlessRecord> WishModel::getFriendLog() const {
    std::vector<BlessRecord> friends;
    for (const BlessRecord& record : _records) {
        if (record.recordType != 1) friends.push_back(record);
    }
    return friends;
}

std::vector<const Item*> WishModel::getDiscipleList(bool isWish) const {
    const LineupModel& lineup = model<LineupModel>();
    const ItemId leader = lineup.getLeaderItemId();
    std::vector<WishCandidate> bag;
    for (const Item* item : model<BagModel>().getBagDataByBagType(BagType::DISCIPLE)) {
        // Matched by item id, so another copy of the leader's goods stays in the list.
        if (*item->itemId == leader) continue;
        WishCandidate one{.item = item, .goodsId = *item->goodsId};
        if (const std::optional<DisciplePlace> place = lineup.getDiscipleIndexFormItemId(*item->itemId)) {
            one.lineupPlace = place->place.value();
        }
        one.fate = static_cast<bool>(DiscipleModel::getDiscipleIsFate(*item->itemId));
        bag.push_back(one);
    }
    // Scans the rows because the table is keyed by its own id, not by discipleId.
    const auto wishable = [](GoodsId goodsId) {
        return std::ranges::any_of(config<WishDiscipleRow>(),
                                   [goodsId](const WishDiscipleRow& row) { return row.discipleId == goodsId; });
    };
    std::vector<const Item*> listed;
    // The pointers are the ones the bag model gave; no item is copied.
    for (const WishCandidate& one : orderWishDisciples(std::move(bag), isWish, wishable)) listed.push_back(one.item);
    return listed;
}

}  // namespace cloudstep
