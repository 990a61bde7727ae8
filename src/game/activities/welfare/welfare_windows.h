// The daily hub's pages of daily welfare, and the popups that they open.
#pragma once

#include <cstdint>
#include <optional>

#include "game/activities/activity/activity_config.h"
#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> unit_daily_lvreward{"unit_daily_lvreward"};
inline constexpr Window<> unit_find_back_reward{"unit_find_back_reward"};
inline constexpr Window<> unit_daily_vipgift{"unit_daily_vipgift"};
inline constexpr Window<> unit_daily_welfare{"unit_daily_welfare"};
inline constexpr Window<> unit_daily_kareward{"unit_daily_kareward"};
inline constexpr Window<> unit_daily_meiriqd{"unit_daily_meiriqd"};
inline constexpr Window<> unit_daily_give_yuanbao{"unit_daily_give_yuanbao"};
inline constexpr Window<> unit_daily_yanxi{"unit_daily_yanxi"};
inline constexpr Window<> sys_smsd{"sys_smsd"};
inline constexpr Window<> unit_daily_quanmingfuli{"unit_daily_quanmingfuli"};
inline constexpr Window<> unit_daily_share{"unit_daily_share"};
// The choice of where to share a milestone.
struct DailyShareArgs {
    ActivityConfRow cfg;
};
inline constexpr Window<DailyShareArgs> pop_daily_share{"pop_daily_share"};
// The confirmation of the server-wide welfare's pack, which leads to its payment.
struct YbwlBuyArgs {
    std::int64_t price = 0;
    int chargeId = 0;
};
inline constexpr Window<YbwlBuyArgs> pop_yibenwanli_buy_tips{"pop_yibenwanli_buy_tips"};
// The confirmation of a meal taken late.
struct LateMealArgs {
    int actId = 0;
    std::optional<int> subId;
};
inline constexpr Window<LateMealArgs> pop_yanxi_buchi_tips{"pop_yanxi_buchi_tips"};
inline constexpr Window<> pop_newday_qiandao{"pop_newday_qiandao"};

// The rewards of one sign-in day.
struct SignInGoodsArgs {
    GoodsAmounts data;
};
inline constexpr Window<SignInGoodsArgs> pop_qiandao_goods{"pop_qiandao_goods"};

inline constexpr Window<> sys_daily_first_flush{"sys_daily_first_flush"};
inline constexpr Window<> sys_daily_second_flush{"sys_daily_second_flush"};

// The confirmation of a VIP gift pack's purchase.
struct VipGiftArgs {
    int actId = 0;
    int subId = 0;
};
inline constexpr Window<VipGiftArgs> pop_vip_tips{"pop_vip_tips"};
// The call to raise the VIP level, which leads to the store.
inline constexpr Window<> pop_vip_up{"pop_vip_up"};

}  // namespace cloudstep
