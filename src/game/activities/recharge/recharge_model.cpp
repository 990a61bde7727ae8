/*
 * Keeps the products, the purchase records and the VIP data, and fires events when they change.
 * Products are held twice: the full list for lookups by id, and a sorted one of those with a
 * showSort. Records come from the full reply and are then updated by each successful payment.
 */
#include "game/activities/recharge/recharge_model.h"

#include <algorithm>
#include <cmath>

#include "game/base/game_flow.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/recharge_windows.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"
#include "runtime/server_time.h"
#include "runtime/settings.h"
#include "runtime/variable.h"
#include "ui/app_base.h"

namespace cloudstep {
namespace {

// Offered only while the store reviews the game.
bool isForReview(const ChargeProduct& product) {
    return std::ranges::count(globalSettings().FIRST_PAY_PRODUCT_IDS, product.productId) > 0;
}

}  // namespace

void RechargeModel::onGetChargeConfig(std::vector<ChargeProduct> products) {
    // Outside review every such row goes, however many the server lists.
    if (!app().isIosVerifyFlag()) std::erase_if(products, isForReview);
    // Stored before the next filter, so that products sold only by activities can still be found
    // by id.
    _chargeConfig = products;

    std::erase_if(products, [](const ChargeProduct& product) { return !product.showSort; });
    // Products with an equal showSort keep the server's order.
    std::ranges::stable_sort(products, {}, &ChargeProduct::showSort);
    _normalChargeConfig = std::move(products);
    EVENT_GET_CHARGE_CONFIG.fire();
}

const ChargeProduct* RechargeModel::getChargeInfoById(int id) const {
    const auto found = std::ranges::find(_chargeConfig, id, &ChargeProduct::id);
    // Points into _chargeConfig, so it is valid only until the next product list replaces that.
    return found == _chargeConfig.end() ? nullptr : &*found;
}

void RechargeModel::getChargeNum(const M_Charge::ChargeInfo& reply) {
    // A reply without a list leaves the known records as they are.
    if (reply.chargeList.has()) _chargeInfo = reply.chargeList;
}

void RechargeModel::rechargeSuccess(const M_Charge::ChargeRecord& record) {
    // Kept even for a product the list lacks, or before the list came: the purchase was made all the same.
    if (!isHaveData(static_cast<int>(record.chargeId))) {
        _chargeInfo.push_back(record);
    } else {
        for (M_Charge::ChargeRecord& kept : _chargeInfo) {
            if (kept.chargeId == record.chargeId) kept.merge(record);
        }
    }
    // The record is stored before either event fires, so listeners already read the new count. A
    // first purchase fires both events.
    if (record.count == 1) EVENT_CHARGE_FIRST.fire();
    EVENT_CHARGE_SUCCESS.fire();
}

const M_Charge::ChargeRecord* RechargeModel::findRecord(int id) const {
    for (const M_Charge::ChargeRecord& record : _chargeInfo) {
        if (record.chargeId == id) return &record;
    }
    return nullptr;
}

Amount RechargeModel::getChargeCountById(int id) const {
    const M_Charge::ChargeRecord* record = findRecord(id);
    return record ? *record->count : 0;
}

std::int64_t RechargeModel::getMonthCardRestDay(int id) const {
    if (!isHaveData(id)) return 0;
    const auto secondsLeft = static_cast<double>(getOverTimeById(id) - serverTime().getTime());
    // Whole days, rounded down: 36 hours left give 1, under a day gives 0, and an hour past the
    // end gives -1, where a plain cast would give 0. No record also gives 0.
    return static_cast<std::int64_t>(std::floor(secondsLeft / kSecondsPerDay));
}

std::int64_t RechargeModel::getOverTimeById(int id) const {
    const M_Charge::ChargeRecord* record = findRecord(id);
    return record ? *record->expiredTime : 0;
}

void RechargeModel::setVIPData(const M_Role::VipData& data) {
    _VIPData = data;
    EVENT_VIP_UPDATE.fire(data);
}

Amount RechargeModel::getVipBuyNum(std::int64_t column) const {
    // The qualification matters: without it the name would find this method, which would call
    // itself without end.
    return cloudstep::getVipBuyNum(column);
}

std::optional<VipRaise> RechargeModel::getVipAddNumData(std::int64_t column) const {
    return cloudstep::getVipAddNumData(column);
}

int RechargeModel::getXiuxingOpenVip(std::int64_t column) {
    // Takes the first match in the table's order, skipping level 0, and falls back to 1 when no
    // level has the privilege.
    for (const VipRow& row : config<VipRow>()) {
        if (row.id > 0 && row.privileges.contains(static_cast<int>(column))) return row.id;
    }
    return 1;
}

double RechargeModel::getChatCd(int vipLevel) {
    return cloudstep::getChatCd(vipLevel);
}

std::optional<GoodsAmounts> RechargeModel::getVipGood(int vipLevel) {
    const VipRow* row = config<VipRow>().find(vipLevel);
    // Empty when the level is unknown and also when its privilege names no row of the drop table.
    if (!row || !config<GoodsDropRow>().has(row->privilege(VipTyped40))) return std::nullopt;
    return getDropGoods(static_cast<int>(row->privilege(VipTyped40)));
}

void RechargeModel::isVipOpenBloodySkip(const std::function<void(int)>& announce) const {
    if (!isOpenSjzSkip(VipTyped52)) return;
    // The announcement is made while isVipBloody is unset; setting it below keeps later calls
    // silent, though each call still turns the skip on.
    if (variables().getUserVar("isVipBloody").isNull()) announce(model<RoleModel>().getVipLv());
    variables().setUserVar("isVipBloody", 1);
    variables().setUserVar("bloodySkipBattle", 1);
}

bool RechargeModel::lacksYuanbao(Amount needed) const {
    // Holding exactly the amount is enough: 100 held for 100 needed gives false.
    return needed == 0 || model<RoleModel>().getResNum(ResType::YUANBAO) < needed;
}

}  // namespace cloudstep
