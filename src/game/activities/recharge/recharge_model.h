// What real money can buy and has bought, what the role's VIP level grants, and the prompt when yuanbao run short.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/recharge/recharge_config.h"
#include "game/stores/role/vip.h"
#include "pb/charge.h"
#include "pb/role.h"
#include "runtime/model_base.h"

namespace cloudstep {

class RechargeModel : public ModelBase {
public:
    Event<> EVENT_GET_CHARGE_CONFIG;
    // The first purchase of a product, just before EVENT_CHARGE_SUCCESS.
    Event<> EVENT_CHARGE_FIRST;
    Event<> EVENT_CHARGE_SUCCESS;
    Event<M_Role::VipData> EVENT_VIP_UPDATE;

    void onGetChargeConfig(std::vector<ChargeProduct> products);
    // The products of the store, in its order.
    const std::vector<ChargeProduct>& getChargeConfig() const { return _normalChargeConfig; }
    const ChargeProduct* getChargeInfoById(int id) const;
    // False until the server's products have come, as on a line that lost their load.
    bool hasChargeConfig() const { return !_chargeConfig.empty(); }

    void getChargeNum(const M_Charge::ChargeInfo& reply);
    void rechargeSuccess(const M_Charge::ChargeRecord& record);
    bool isHaveData(int id) const { return findRecord(id) != nullptr; }
    Amount getChargeCountById(int id) const;
    // Whole days; only a result above 0 is a running card.
    std::int64_t getMonthCardRestDay(int id) const;
    std::int64_t getOverTimeById(int id) const;

    void setVIPData(const M_Role::VipData& data);
    const M_Role::VipData& getVIPData() const { return _VIPData; }

    // Privileges, by their column in vip_info, at the role's VIP level.
    Amount getVipBuyNum(std::int64_t column) const;
    std::optional<VipRaise> getVipAddNumData(std::int64_t column) const;
    bool isOpenSjzSkip(std::int64_t column) const { return getVipBuyNum(column) > 0; }
    Amount getVipBagItemNum(std::int64_t column) const { return 100 + getVipBuyNum(column); }
    // The lowest VIP level from 1 that has the privilege.
    static int getXiuxingOpenVip(std::int64_t column);
    // Seconds between two chat messages.
    static double getChatCd(int vipLevel);
    static std::optional<GoodsAmounts> getVipGood(int vipLevel);
    // Switches the tower's battle skip on for a VIP that has it. The first time, `announce` gets the VIP level.
    void isVipOpenBloodySkip(const std::function<void(int vipLevel)>& announce) const;

    // Whether the role lacks the yuanbao; a price of 0 counts as lacking.
    bool lacksYuanbao(Amount needed) const;

private:
    const M_Charge::ChargeRecord* findRecord(int id) const;

    std::vector<ChargeProduct> _chargeConfig;
    std::vector<ChargeProduct> _normalChargeConfig;
    std::vector<M_Charge::ChargeRecord> _chargeInfo;
    M_Role::VipData _VIPData;
};

}  // namespace cloudstep
