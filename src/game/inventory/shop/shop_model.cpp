/*
 * Holds the role shops' lists and the malls' counts as the server gave them, and answers what may
 * be bought, how many and at what price. Setters store first and then fire an event, so a listener
 * reads the new state. Mall questions join a config row with the stored count: getOffer() builds
 * that pair, and pick() and isCanBuyShop() work from it.
 */
#include "game/inventory/shop/shop_model.h"

#include <algorithm>

#include "game/activities/recharge/recharge_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

// The order is the sort order of getShopInfosByType(), so it mustn't be changed lightly.
enum class Stock { buyable, locked, soldOut };

Stock stockOf(const M_RoleShop::Entry& entry) {
    if (!entry.canBuy) return Stock::locked;
    // An entry without `leftCount` has no limit and so can't sell out; only a count that is
    // present and 0 does that.
    return entry.leftCount.has() && entry.leftCount == 0 ? Stock::soldOut : Stock::buyable;
}

}  // namespace

BuyChoice MallOffer::pick(Amount wanted, Amount money) const {
    const auto costOf = [this](Amount times) {
        // In the first mall the price may depend on how many were bought before, so the total
        // comes from the row; elsewhere it is a plain product.
        return mallType == MallType::mall ? row.priceOf(bought, times) : times * row.consume.amount;
    };
    Amount count = wanted;
    // A first bound at the present unit price: 100 money at 20 gives 5 at most. If later copies
    // cost more, the loop below lowers the count until the real total fits. The check also
    // prevents division by zero.
    if (price > 0) count = std::min(count, money / price);
    // Here each limit holds by itself, though getLimit() adds them.
    if (row.vipPrivil) count = std::min(count, model<RechargeModel>().getVipBuyNum(*row.vipPrivil) - bought);
    if (row.buyCount) count = std::min(count, *row.buyCount - bought);
    while (count > 1 && costOf(count) > money) --count;
    // Never answers less than 1, even if money or limits allow none, so the caller has to check
    // for those itself.
    if (count <= 1) return {.buyNum = 1, .price = price};
    return {.buyNum = count, .price = costOf(count)};
}

std::vector<const ShopGoodsRow*> ShopModel::getShopGoodsByType(int shopType) {
    std::vector<const ShopGoodsRow*> rows;
    for (const ShopGoodsRow& row : config<ShopGoodsRow>()) {
        if (row.shopType == shopType) rows.push_back(&row);
    }
    return rows;
}

ShopEntries ShopModel::getShopInfosByType(int shopType, bool isShort) const {
    const auto shop = _shops.find(shopType);
    if (shop == _shops.end()) return {};
    // A copy, so that sorting leaves the stored order alone.
    ShopEntries entries = shop->second;
    if (!isShort) return entries;
    std::stable_sort(entries.begin(), entries.end(), [](const M_RoleShop::Entry& a, const M_RoleShop::Entry& b) {
        // Stock state comes first and the id second: a buyable entry 9 stands before a locked
        // entry 2.
        return std::pair(stockOf(a), *a.id) < std::pair(stockOf(b), *b.id);
    });
    return entries;
}

// The pointer leads into the stored list and mustn't be kept past the next change of that list.
const M_RoleShop::Entry* ShopModel::getShopInfoData(int shopType, std::int64_t id) const {
    const auto shop = _shops.find(shopType);
    if (shop == _shops.end()) return nullptr;
    for (const M_RoleShop::Entry& entry : shop->second) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

void ShopModel::updateShopInfo(std::int64_t id, int shopType, Amount buyCount) {
    for (M_RoleShop::Entry& entry : _shops[shopType]) {
        // An entry without a remaining count has nothing to lower and is passed over.
        if (entry.id != id || !entry.leftCount.has()) continue;
        entry.leftCount -= buyCount;
        break;
    }
    if (shopType == ShopTyped::LIMIT_DISCOUNT) return;
    EVENT_UPDATE_LUNJIAN.fire(shopType);
    EVENT_UPDATE_JINGYI.fire();
}

GoodsAmount ShopModel::getGoodsInfo(std::int64_t id, Amount buyCount, int shopType) {
    // These two shop types take their rows from the activity table, the others from the shop
    // table; the same id can mean different goods in each.
    if (shopType == ShopTyped::FUMAN || shopType == ShopTyped::LIMIT_DISCOUNT) {
        const ActShopRow& row = config<ActShopRow>().at(id);
        return {row.item, row.num * buyCount};
    }
    const ShopGoodsRow& row = config<ShopGoodsRow>().at(id);
    return {row.goodsId, row.count * buyCount};
}

Amount ShopModel::affordableCount(const GoodsAmounts& costs, std::optional<Amount> buyLimit) {
    std::optional<Amount> most;
    for (const GoodsAmount& cost : costs) {
        // A cost of zero or less sets no bound, and dividing by it must be avoided.
        if (cost.amount <= 0) continue;
        const Amount affordable = model<BagModel>().getGoodsCountById(cost.goodsId) / cost.amount;
        // The scarcest cost decides: 50 held at 20 each gives 2, 9 held at 3 each gives 3, so the
        // answer is 2.
        most = std::min(most.value_or(affordable), affordable);
    }
    if (most) return *most;
    // Reached only if no cost set a bound; the limit then stands in, or 1 without one.
    return buyLimit.value_or(1);
}

ShopExchange ShopModel::planExchange(const GoodsAmounts& costs, std::optional<Amount> leftCount) {
    ShopExchange plan{.canBuyNum = affordableCount(costs, leftCount)};
    // Looks at the first cost only.
    plan.asksCharge = !costs.empty() && costs.front().goodsId == ResType::YUANBAO && costs.front().amount > 0;
    if (plan.canBuyNum <= 0) return plan;
    // With one left there is nothing to choose; without a limit the player chooses the number.
    plan.step = leftCount && *leftCount <= 1 ? ShopExchange::Step::buyOnce : ShopExchange::Step::choose;
    return plan;
}

void ShopModel::setMailDataList(const M_Mall::MallData& data) {
    _mallData = data;
    EVENT_UPDATE_MALL.fire();
}

std::optional<Amount> ShopModel::getBought(MallType mall, std::int64_t id) const {
    const size_t number = static_cast<size_t>(mall);
    // Malls are numbered from 1 and the list from 0. Null means that no count is known, which
    // callers may tell from a count of 0.
    if (number < 1 || number > _mallData.list.size()) return std::nullopt;
    const auto& entries = _mallData.list[number - 1].list;
    const auto entry = entries.find(id);
    if (entry == entries.end()) return std::nullopt;
    return *entry->second.count;
}

void ShopModel::setMallChangeNum(const M_Mall::MallData& push) {
    if (push.list.empty()) return;
    // Only the first list of the push is kept, apart from `_mallData`, so getBought() still
    // answers from the last full load.
    _changedCounts = push.list.front();
    EVENT_UPDATE_MALL.fire();
}

void ShopModel::setNodeIndex(HallTab tab) {
    // Reset first, so a tab that is neither mall leaves none selected.
    _nodeIndex = MallType::none;
    if (tab == HallTab::mall) _nodeIndex = MallType::mall;
    if (tab == HallTab::jadeMall) _nodeIndex = MallType::jade;
    EVENT_UPDATE_INDEXMALL.fire();
}

std::vector<const MallRow*> ShopModel::getListedRows(MallType mall) {
    std::vector<const MallRow*> rows = mallRows(mall);
    // Rows above the player's level are left out; a row at exactly that level stays. The stable
    // sort then keeps table order among equal `sort` values.
    std::erase_if(rows, [level = model<RoleModel>().getLv()](const MallRow* row) { return row->showLevel > level; });
    std::stable_sort(rows.begin(), rows.end(), [](const MallRow* a, const MallRow* b) { return a->sort < b->sort; });
    return rows;
}

int ShopModel::getShopId(GoodsId goodsId, MallType mall) {
    for (const MallRow* row : mallRows(mall)) {
        if (row->goodsId == goodsId) return row->id;
    }
    // Zero stands for not found, and getShoopInfo() turns it into an empty optional.
    return 0;
}

std::optional<int> ShopModel::getShoopInfo(GoodsId goodsId) {
    const int id = getShopId(goodsId, MallType::mall);
    return id ? std::optional(id) : std::nullopt;
}

GoodsAmount ShopModel::getMallGoodsInfo(std::int64_t id, Amount times, MallType mall) {
    const MallRow* row = findMallRow(mall, id);
    if (!row) fail("mall {} has no row {}", static_cast<int>(mall), id);
    return {row->goodsId, row->count * times};
}

GoodsId ShopModel::currencyOf(MallType mall) {
    return mall == MallType::mall ? ResType::YUANBAO : ResType::GUYU;
}

// Empty means unlimited. With a privilege the two counts add up: 5 from it and 2 from the row
// allow 7.
std::optional<Amount> ShopModel::getLimit(const MallRow& row) {
    if (!row.vipPrivil) return row.buyCount;
    return model<RechargeModel>().getVipBuyNum(*row.vipPrivil) + row.buyCount.value_or(0);
}

MallOffer ShopModel::getOffer(GoodsId goodsId) const {
    const std::optional<int> id = getShoopInfo(goodsId);
    if (!id) fail("the mall does not sell goods {}", goodsId);
    const MallRow& row = config<MallRow>().at(*id);
    // A row without a known count is taken as not yet bought, so the price is that of the first
    // copy.
    const Amount bought = getBought(row.mallType, row.id).value_or(0);
    return {.row = row, .bought = bought, .price = row.priceAt(bought)};
}

MallAnswer ShopModel::isCanBuyShop(GoodsId goodsId) const {
    const MallOffer offer = getOffer(goodsId);
    const std::optional<Amount> limit = getLimit(offer.row);
    if (!limit) return {.canBuy = true, .price = offer.price};
    // `left` is filled only where there is a limit. With 5 allowed and 5 bought it is 0 and
    // `canBuy` is false.
    return {.canBuy = *limit > offer.bought, .price = offer.price, .left = *limit - offer.bought};
}

}  // namespace cloudstep
