// The two malls and the role shops.
#include "pb/errors/shop.h"
#include "game/activities/recharge/recharge_config.h"
#include "game/base/shop/shop_config.h"
#include "pb/errors/roleshop.h"
#include "pb/errors/system.h"
#include "pb/mall.h"
#include "pb/roleshop.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/arena.h"
#include "standin/features/bag.h"
#include "standin/features/bloody.h"
#include "standin/features/homeland.h"
#include "standin/features/role.h"
#include "standin/features/shop.h"
#include "standin/features/task.h"
#include "standin/features/topbattle.h"

namespace cloudstep::standin {
namespace {

// Bounds a single request, and with it the loop in buyInShop that prices a tiered row piece by
// piece.
constexpr Amount kMostAtOnce = 100'000;
constexpr int kPenglaiShop = 7100;

// A purchase count that holds for one period. No timer resets it: the change of period is noticed
// at the next access.
struct Purchases {
    std::int64_t period = 0;
    Amount count = 0;

    // Even a read may reset: with 4 bought in period 10, asking in period 11 starts again from 0.
    // The reference lets the caller add to the stored count.
    Amount& in(std::int64_t presentPeriod) {
        if (period != presentPeriod) *this = {.period = presentPeriod};
        return count;
    }
};

// Shared by all players, and filled through setShopRules.
struct AllRules {
    std::map<int, ShopRules> byType;
};

// A shop without rules of its own gets the defaults of ShopRules: open to everyone, full price,
// daily limits.
const ShopRules& rulesOf(int shopType) {
    static const ShopRules plain;
    const auto& all = service<AllRules>().byType;
    const auto found = all.find(shopType);
    return found == all.end() ? plain : found->second;
}

struct ShopState {
    // By the table and the row, which is what a limit holds for.
    std::map<std::pair<MallType, int>, Purchases> malls;
    // The row id is enough as a key here, since the two role-shop tables share no ids.
    std::map<std::int64_t, Purchases> shops;
};

Amount& boughtOf(Player& player, MallType mall, const MallRow& row) {
    // A reset of 1 means a daily limit, any other value a weekly one. The week is a plain
    // division: a today() of 1,209,600 over 604,800 seconds gives week 2. The number serves just
    // to tell one period from another.
    const std::int64_t period = row.reset == 1 ? today() : today() / (7 * kSecondsPerDay);
    return player.state<ShopState>().malls[{mall, row.id}].in(period);
}

// With a VIP privilege the limit is a sum: a buyCount of 2 and a privilege of 3 allow 5, and a
// missing buyCount adds 0. Without a privilege, a missing buyCount means no limit.
Amount limitOf(Player& player, const MallRow& row) {
    if (!row.vipPrivil) return row.buyCount.value_or(std::numeric_limits<Amount>::max());
    return row.buyCount.value_or(0) + config<VipRow>().at(vipLevelOf(player)).privilege(*row.vipPrivil);
}

// The modes' tokens cost what their popups say: the tiers count on top of the day's own purchases.
bool isToken(MallType mall, const MallRow& row) {
    // The table is checked along with the id, because a row of the jade mall could carry the same
    // number.
    return mall == MallType::mall &&
           (row.id == ShopTyped::TANSUOFU || row.id == ShopTyped::TIC_LING || row.id == ShopTyped::SANZHENRONG);
}

M_Mall::MallData mallData(Player& player) {
    M_Mall::MallData data;
    for (const MallType type : {MallType::mall, MallType::jade}) {
        M_Mall::Mall mall;
        for (const MallRow* row : mallRows(type)) {
            // Going through boughtOf drops counts of a past period, so the client is not shown
            // yesterday's purchases.
            mall.list[row->id] = {.id = row->id, .count = boughtOf(player, type, *row)};
        }
        data.list.push_back(mall);
    }
    return data;
}

void buyInMall(Player& player, const M_Mall::Purchase& purchase) {
    const MallType mall = purchase.mallType;
    // The type comes from the client and selects a table, so anything but the two malls is refused
    // before the lookup.
    require(mall == MallType::mall || mall == MallType::jade, SystemError::argument);
    const MallRow* row = findMallRow(mall, purchase.id);
    // Zero and negative amounts must not get through: a negative one would turn the price around
    // and lower the count.
    require(row && purchase.times > 0 && purchase.times <= kMostAtOnce, SystemError::argument);
    Amount& bought = boughtOf(player, purchase.mallType, *row);
    // The whole amount has to fit: at a limit of 5 with 3 bought, 2 more pass and 3 are refused
    // outright, not cut down.
    require(bought + purchase.times <= limitOf(player, *row), ShopError::todayCantBuy);
    // Priced from the count before this purchase, since the tiers go on from there. Raising bought
    // earlier would charge from the wrong tier.
    const Amount price =
        isToken(mall, *row) ? tokenPriceOf(*row, bought, purchase.times) : row->priceOf(bought, purchase.times);
    spend(player, {{row->consume.goodsId, price}});
    // Raised after spend, so a payment that is refused leaves the limit untouched.
    bought += purchase.times;
    grant(player, {{row->goodsId, row->count * purchase.times}});
    countTask(player, "buyInMall", purchase.times);
}

// A row of either table of the role shops. Their ids do not overlap.
std::vector<ShopGoodsRow> roleShopRows() {
    std::vector<ShopGoodsRow> rows(config<ShopGoodsRow>().begin(), config<ShopGoodsRow>().end());
    for (const ActShopRow& row : config<ActShopRow>()) {
        // The values follow the order of ShopGoodsRow's members. The members after buyCount take
        // their defaults, so a change to that struct must be matched here.
        rows.push_back({row.id, row.shopType, row.item, row.num, row.consume, row.buyCount});
    }
    return rows;
}

// The arena's rank reward rows open by the rank held, the top battle's and the tower's by the stage reached.
bool meetsCondition(Player& player, const ShopGoodsRow& row) {
    // A condition that is not set does not bar the row. Ranks count downwards: a rankedRank of 10
    // admits rank 7 but not rank 12.
    return levelOf(player) >= row.needLevel && (!row.rankedRank || arenaRankOf(player) <= *row.rankedRank) &&
           (!row.threelineupLv || topBattleStageOf(player) >= *row.threelineupLv) &&
           (!row.needSJZLvId || bloodyPassed(player, *row.needSJZLvId)) &&
           (!row.passLvIn2Days || bloodyPassedTwoDaysRunning(player, *row.passLvIn2Days)) &&
           (!row.friendShipLv || friendshipLevelOf(player) >= *row.friendShipLv);
}

// A row limited by VIP buys as many a day as the role's VIP level gives.
std::optional<Amount> dailyLimitOf(Player& player, const ShopGoodsRow& row) {
    // Here the privilege replaces the row's own buyCount, whereas limitOf adds the two for the
    // malls.
    if (row.buyLimitVipPri) return config<VipRow>().at(vipLevelOf(player)).privilege(*row.buyLimitVipPri);
    return row.buyCount;
}

Amount& boughtOf(Player& player, const ShopGoodsRow& row) {
    const ShopRules& rules = rulesOf(row.shopType);
    // forEver takes precedence over weekly. Its constant period 0 never changes, so the count is
    // never reset.
    const std::int64_t period = rules.forEver ? 0 : rules.weekly ? today() / (7 * kSecondsPerDay) : today();
    return player.state<ShopState>().shops[row.id].in(period);
}

M_RoleShop::Entries shopGoodsShop(Player& player, std::int64_t shopType) {
    M_RoleShop::Entries reply;
    for (const ShopGoodsRow& row : roleShopRows()) {
        if (row.shopType != shopType) continue;
        const bool open =
            meetsCondition(player, row) && rulesOf(row.shopType).rowOpen(player, static_cast<int>(row.id));
        // Closed rows are listed too, marked as not for sale. canBuy ignores the purchase limit,
        // which the client sees through leftCount, and requireMayBuy is not asked until the
        // purchase.
        M_RoleShop::Entry entry{.id = row.id, .canBuy = open};
        if (const std::optional<Amount> limit = dailyLimitOf(player, row))
            entry.leftCount = *limit - boughtOf(player, row);
        reply.list.push_back(entry);
    }
    return reply;
}

void buyInShop(Player& player, const M_RoleShop::Purchase& purchase) {
    // Must live to the end of the function, because row points into this copy.
    const std::vector<ShopGoodsRow> rows = roleShopRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& each) { return each.id == purchase.id; });
    require(row != rows.end() && purchase.buyCount > 0 && purchase.buyCount <= kMostAtOnce, SystemError::argument);
    const ShopRules& rules = rulesOf(row->shopType);
    rules.requireMayBuy(player);
    require(meetsCondition(player, *row) && rules.rowOpen(player, static_cast<int>(row->id)), RoleShopError::cantBuy);
    Amount& bought = boughtOf(player, *row);
    const std::optional<Amount> limit = dailyLimitOf(player, *row);
    require(!limit || bought + purchase.buyCount <= *limit, RoleShopError::buyCountLimit);
    GoodsAmounts price = timesGoods(row->consume, purchase.buyCount);
    // The tiers replace the price from consume altogether.
    if (row->discountconsume) {
        // Each purchase of a tiered row at the price of its tier.
        Amount total = 0;
        // With 2 bought and 3 asked, this sums the unit prices at 2, 3 and 4, so one purchase can
        // span several tiers.
        for (Amount next = 0; next < purchase.buyCount; ++next) total += row->unitPriceAt(bought + next);
        price = {{row->discountconsume->goodsId, total}};
    }
    const std::int64_t tenths = rules.priceTenths(player);
    // The discount applies to the whole sum and rounds down: three pieces at 15 and 7 tenths cost
    // 45 * 7 / 10 = 31, where rounding piece by piece would give 30.
    for (GoodsAmount& cost : price) cost.amount = cost.amount * tenths / 10;
    spend(player, price);
    bought += purchase.buyCount;
    grant(player, {{row->goodsId, row->count * purchase.buyCount}});
    if (row->shopType == kPenglaiShop) countTask(player, "penglaiBuy");
    // Comes last, so a feature's hook already finds the purchase in the count, as through
    // leftOfRow.
    rules.onBought(player, static_cast<int>(row->id), purchase.buyCount);
}

}  // namespace

// Replaces any earlier rules of that shop type as a whole, rather than merging with them.
void setShopRules(int shopType, ShopRules rules) {
    service<AllRules>().byType[shopType] = std::move(rules);
}

// Adds to the present period without payment or a check of the limit. An id found in neither table
// changes nothing.
void recordPurchases(Player& player, int rowId, Amount count) {
    for (const ShopGoodsRow& row : roleShopRows()) {
        if (row.id == rowId) boughtOf(player, row) += count;
    }
}

// Looks in the ShopGoodsRow table alone, so a row of the other table answers false. The shop's own
// rules and the purchase limit are not considered.
bool mayBuyRow(Player& player, int rowId) {
    const ShopGoodsRow* row = config<ShopGoodsRow>().find(rowId);
    return row && meetsCondition(player, *row);
}

// An unknown row also gives none, so the caller cannot tell it from a row without a limit.
std::optional<std::int64_t> leftOfRow(Player& player, int rowId) {
    const ShopGoodsRow* row = config<ShopGoodsRow>().find(rowId);
    const std::optional<Amount> limit = row ? dailyLimitOf(player, *row) : std::nullopt;
    if (!limit) return std::nullopt;
    return *limit - boughtOf(player, *row);
}

STANDIN_FEATURE(shop) {
    on(M_Mall::reqData, mallData);
    on(M_Mall::buyGoods, buyInMall);
    on(M_RoleShop::reqShopGoods, shopGoodsShop);
    on(M_RoleShop::buyGoods, buyInShop);
}

}  // namespace cloudstep::standin
