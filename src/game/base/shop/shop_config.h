// The tables of what the malls and the role shops sell.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_const.h"
#include "runtime/config.h"

namespace cloudstep {

// The price of the purchases of a period below `bound`.
struct PriceTier {
    Amount bound = 0;
    Amount price = 0;
    double tenths = 10;  // Of the full price.

    void read(RowReader& r) {
        r("bound", bound);
        r("price", price);
        r("tenths", tenths);
    }
};

struct MallRow {
    static constexpr auto table = "mall_conf";

    int id = 0;
    GoodsId goodsId;
    std::string name;
    Amount count = 1;  // Goods a purchase.
    MallType mallType = MallType::mall;
    GoodsAmount consume;
    std::vector<PriceTier> discount;
    std::optional<Amount> buyCount;         // Purchases a period.
    std::optional<std::int64_t> vipPrivil;  // The column of vip_info that gives further ones.
    int showLevel = 0;
    int sort = 0;
    int reset = 1;  // The period: 1 is a day, any other a week.

    void read(RowReader& r) {
        r("id", id);
        r("goodsId", goodsId);
        r("name", name);
        r("count", count);
        r.optional("mallType", mallType);
        r("consume", consume);
        r("discount", discount);
        r("buyCount", buyCount);
        r("vipPrivil", vipPrivil);
        r.optional("showLevel", showLevel);
        r.optional("sort", sort);
        r.optional("reset", reset);
    }

    // Of the purchase that follows `bought` earlier ones. Null beyond the tiers.
    const PriceTier* tierAt(Amount bought) const;
    Amount priceAt(Amount bought) const;
    // The summed price of `times` such purchases.
    Amount priceOf(Amount bought, Amount times) const;
};

struct JadeMallRow : MallRow {
    static constexpr auto table = "jade_mall_conf";
};

// A token's price after `bought` purchases today: the first tier of `discount` whose limit, counted on top of the
// day's `buyCount`, lies above them, else the base price.
Amount tokenPriceAt(const MallRow& row, Amount bought);
// The summed price of `times` tokens after `bought` purchases today, each as tokenPriceAt() prices it.
Amount tokenPriceOf(const MallRow& row, Amount bought, Amount times);

// Null when that mall has no such row, and for a type that names neither mall.
const MallRow* findMallRow(MallType mall, std::int64_t id);
// In id order.
std::vector<const MallRow*> mallRows(MallType mall);

struct ShopGoodsRow {
    static constexpr auto table = "shop_goods_conf";

    int id = 0;
    int shopType = 0;
    GoodsId goodsId;
    Amount count = 1;
    GoodsAmounts consume;
    std::optional<Amount> buyCount;  // Purchases a day.
    int needLevel = 0;
    std::optional<std::int64_t> rankedRank;  // The arena rank from which a rank reward can be exchanged.
    std::optional<int> threelineupLv;        // The top battle stage that opens the entry.
    std::optional<int> needSJZLvId;          // A ten-formations tower stage that must have been passed.
    std::optional<int> passLvIn2Days;        // One that must have been passed on two days in a row.
    std::optional<int> friendShipLv;         // The homeland friendship level that opens a friendship reward.
    // A row limited by VIP: the column of vip_info that gives its purchases a day, its price tiers by the purchases
    // made today, and the currency with the price beyond the tiers.
    std::optional<std::int64_t> buyLimitVipPri;
    std::vector<PriceTier> discount;
    std::optional<GoodsAmount> discountconsume;

    void read(RowReader& r) {
        r("id", id);
        r("shopType", shopType);
        r("goodsId", goodsId);
        r("count", count);
        r("consume", consume);
        r("buyCount", buyCount);
        r.optional("needLevel", needLevel);
        r("rankedRank", rankedRank);
        r("threelineupLv", threelineupLv);
        r("needSJZLvId", needSJZLvId);
        r("passLvIn2Days", passLvIn2Days);
        r("friendShipLv", friendShipLv);
        r("buyLimitVipPri", buyLimitVipPri);
        r.optional("discount", discount);
        r("discountconsume", discountconsume);
    }
    // The unit price after `bought` purchases today: the first tier above that count, else the plain price.
    Amount unitPriceAt(Amount bought) const {
        for (const PriceTier& tier : discount) {
            if (tier.bound > bought) return tier.price;
        }
        return discountconsume ? discountconsume->amount : 0;
    }
};

// A discount of a group buy: tenths of the full price, from that many purchases on the whole server.
struct GroupBuyStage {
    std::int64_t discount = 10;
    std::int64_t buys = 0;

    void read(RowReader& r) {
        r("discount", discount);
        r("buys", buys);
    }
};

struct ActShopRow {
    static constexpr auto table = "act_shop_conf";

    int id = 0;
    int shopType = 0;
    GoodsId item;
    Amount num = 1;
    GoodsAmounts consume;
    std::optional<Amount> buyCount;
    std::optional<Amount> oldPrice;
    std::optional<Amount> nowPrice;
    GoodsId moneyId = ResType::YUANBAO;  // The currency of nowPrice.
    std::optional<double> discount;      // In tenths, as "8" for 80 %; none for no discount.
    std::optional<Amount> selfTimes;     // What one player may buy.
    std::optional<Amount> serverTimes;   // What all the players of a server may buy together.
    std::vector<GroupBuyStage> stages;   // Of a group buy's goods, in rising order of purchases.

    void read(RowReader& r) {
        r("id", id);
        r("shopType", shopType);
        r("item", item);
        r("num", num);
        r("consume", consume);
        r("buyCount", buyCount);
        r("oldPrice", oldPrice);
        r("nowPrice", nowPrice);
        r.optional("moneyId", moneyId);
        r("discount", discount);
        r("selfTimes", selfTimes);
        r("serverTimes", serverTimes);
        r.optional("extraData", stages);
    }

    // The discount that `bought` purchases on the whole server have reached; 0 before the first stage.
    std::int64_t discountAt(std::int64_t bought) const;
    // A unit's price at that discount: the full price times it in tenths, rounded down, or the full price.
    Amount priceAt(std::int64_t bought) const;
};

}  // namespace cloudstep
