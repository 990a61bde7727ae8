// The daily and limited hubs, and the windows that the activity controller opens for pages built elsewhere.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/widgets/widget.h"
#include "game/base/goods.h"
#include "game/base/res_type.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

struct ActivityHubArgs {
    std::optional<int> actId;  // The tab to open on; the first badged one when absent or unknown.
};
inline constexpr Window<ActivityHubArgs> sys_daily_main{"sys_daily_main"};
inline constexpr Window<ActivityHubArgs> sys_limit_main{"sys_limit_main"};

// The all-server welfare popup, which the welfare page's feature builds.
inline constexpr Window<> pop_quanmingfuli{"pop_quanmingfuli"};

// How many of one thing to buy when each purchase may cost more than the one before. It sends nothing itself:
// `cbk` hears the count, at least 1, and makes the purchase.
struct ActivityGoodBuyArgs {
    std::optional<GoodsId> goodsId;  // Without it the popup names the thing by goodsName, quality and getType.
    Amount goodMount = 1;
    GoodsId moneyId = ResType::YUANBAO;
    std::string title = "道具购买";
    std::optional<Amount> selfTimes;  // The most purchases ever, those made before included.
    std::vector<Amount> priceList;    // Of the n-th purchase of all; beyond the list, the last.
    Amount buyedTime = 0;
    std::string fromUI;
    std::string goodsName;
    int quality = 0;
    std::string getType;
    Weak<Widget> itemView;  // Cloned into the item's place instead of a cell.
    Callback<Amount> cbk;
};
inline constexpr Window<ActivityGoodBuyArgs> pop_buy_activity_good{"pop_buy_activity_good"};

// How many of one offer to buy, from a role shop or from an activity's row; the popup sends the purchase.
struct BloodyActivityShop {
    int actId = 0;
    int subId = 0;
};
struct BloodyGoodBuyArgs {
    std::variant<int, BloodyActivityShop> shopId;  // A shop type, or the activity whose row this is.
    std::int64_t goodsId = 0;                      // A shop's goods row, or for an activity the goods itself.
    Amount price = 0;
    GoodsId currency = ResType::YUANBAO;
    GoodsAmounts consume;  // The cost of one in several currencies; in place of price and currency when given.
    std::optional<Amount> buyLimit;
};
inline constexpr Window<BloodyGoodBuyArgs> pop_bloody_good_buy{"pop_bloody_good_buy"};

}  // namespace cloudstep
