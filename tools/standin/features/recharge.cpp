// The products on sale, their delivery, and the reward of each VIP level.
#include "standin/features/recharge.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/activities/recharge/recharge_config.h"
#include "pb/charge.h"
#include "pb/errors/charge.h"
#include "pb/errors/vip.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// The client never reads this table: it gets the products from the server.
const Table<ChargeProduct>& products() {
    return config<ChargeProduct>("charge_products");
}

struct RechargeState {
    std::map<std::int64_t, M_Charge::ChargeRecord> records;
    std::set<std::int64_t> claimedVipLevels;
    int orders = 0;
};

// By feature, so that a server started again keeps one of each.
std::map<std::string, std::function<void(Player&, std::int64_t, const M_Charge::ChargeRecord&)>>& chargeHooks() {
    static std::map<std::string, std::function<void(Player&, std::int64_t, const M_Charge::ChargeRecord&)>> hooks;
    return hooks;
}

std::function<void(Player&, const std::string&)>& extensionHook() {
    static std::function<void(Player&, const std::string&)> hook;
    return hook;
}

const ChargeProduct& productOf(std::int64_t productId) {
    require(products().has(productId), ChargeError::invalidChargeId);
    return products().at(productId);
}

M_Role::VipData vipData(Player& player) {
    M_Role::VipData data;
    for (int level = 0; level <= vipLevelOf(player); ++level) {
        data.list.push_back({.level = level, .finish = player.state<RechargeState>().claimedVipLevels.contains(level)});
    }
    return data;
}

M_Role::GoodsList claimVipReward(Player& player, std::int64_t level) {
    require(level >= 0 && level <= vipLevelOf(player), VipError::limitVipLevel);
    require(player.state<RechargeState>().claimedVipLevels.insert(level).second, VipError::usedGetReward);
    return {.list = grant(player, getDropGoods(static_cast<int>(config<VipRow>().at(level).privilege(VipTyped40))))};
}

// The larger cards first, and no change is given.
void payWithCards(Player& player, std::int64_t productId) {
    auto cards = config<GoodsRow>().where([](const GoodsRow& row) { return row.goodsType == GoodsType::CHARGE_CARD; });
    std::ranges::stable_sort(cards, std::greater(), &GoodsRow::param1);
    double owed = productOf(productId).money;
    GoodsAmounts cost;
    for (const GoodsRow* card : cards) {
        for (Amount held = countOf(player, card->id); held > 0 && owed > 0; --held) {
            cost.push_back({card->id, 1});
            owed -= static_cast<double>(card->param1);
        }
    }
    require(owed <= 0, GameError::goodsNotEnough);
    spend(player, cost);
    deliverCharge(player, productId);
}

// The stand-in takes no payment: the accounts that may run its console, which pay by its test command, have their
// orders paid a second later; any other account's order is placed and waits for a payment that never comes.
M_Charge::Order placeOrder(Player& player, const M_Charge::OrderRequest& order) {
    const int productId = productOf(order.chargeId).id;
    const std::string extension = order.extension;
    if (isDeveloper(player.account())) {
        player.after(1, [productId, extension](Player& buyer) { deliverCharge(buyer, productId, extension); });
    }
    return {.cpOrderId = fmt::format("{}-{}", player.roleId(), ++player.state<RechargeState>().orders)};
}

}  // namespace

void deliverCharge(Player& player, std::int64_t productId, const std::string& extension) {
    const ChargeProduct& product = productOf(productId);
    M_Charge::ChargeRecord& record = player.state<RechargeState>().records[productId];
    record.chargeId = productId;
    ++record.count;
    if (product.monthCard) {
        record.expiredTime = std::max(now(), *record.expiredTime) + product.monthCard * kSecondsPerDay;
    }
    // The first purchase's bonus is given once; a later one gives the repeat bonus, which may be none.
    GoodsAmounts goods = record.count == 1 ? product.addition : product.getfree;
    goods.push_back({ResType::YUANBAO, product.diamon});
    goods.push_back({ResType::VIP_EXP, product.diamon});
    grant(player, goods);
    player.push(M_Charge::onChargeSuccess, record);
    for (const auto& [feature, hook] : chargeHooks()) hook(player, productId, record);
    if (!extension.empty() && extensionHook()) extensionHook()(player, extension);
}

void onChargeExtension(std::function<void(Player&, const std::string&)> hook) {
    extensionHook() = std::move(hook);
}

const M_Charge::ChargeRecord* chargeRecordOf(Player& player, std::int64_t productId) {
    const auto& records = player.state<RechargeState>().records;
    const auto found = records.find(productId);
    return found == records.end() ? nullptr : &found->second;
}

void onCharged(const std::string& feature,
               std::function<void(Player&, std::int64_t, const M_Charge::ChargeRecord&)> hook) {
    chargeHooks()[feature] = std::move(hook);
}

void pushVipData(Player& player) {
    player.push(M_Role::onSynVipData, vipData(player));
}

STANDIN_FEATURE(recharge) {
    on(M_Charge::reqChargeInfo, [](Player& player) {
        M_Charge::ChargeInfo info{.config = Json(dbMgr().readTable("charge_products")).dump()};
        for (const auto& [id, record] : player.state<RechargeState>().records) info.chargeList.push_back(record);
        return info;
    });
    on(M_Charge::reqChargeOrder, placeOrder);
    on(M_Charge::useChargeItems, payWithCards);
    on(M_Role::getVipData, vipData);
    on(M_Role::getVipReward, claimVipReward);
}

}  // namespace cloudstep::standin
