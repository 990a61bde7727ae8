/*
 * Prices purchases and finds or lists the rows of the two malls. Tiers are walked in stored order
 * with the base price beyond them, so they must stand in rising order of bound. The caller passes
 * in the count already bought; no state is kept here.
 */
#include "game/base/shop/shop_config.h"

#include <algorithm>

namespace cloudstep {
namespace {

// JadeMallRow derives from MallRow, so either table fits one list. The pointers refer to the
// config's rows and own nothing.
template <class Row>
std::vector<const MallRow*> rowsOfShopConfig() {
    std::vector<const MallRow*> rows;
    for (const Row& row : config<Row>()) rows.push_back(&row);
    return rows;
}

}  // namespace

const PriceTier* MallRow::tierAt(Amount bought) const {
    for (const PriceTier& tier : discount) {
        if (tier.bound > bought) return &tier;
    }
    return nullptr;
}

Amount MallRow::priceAt(Amount bought) const {
    const PriceTier* tier = tierAt(bought);
    return tier ? tier->price : consume.amount;
}

Amount tokenPriceAt(const MallRow& row, Amount bought) {
    const Amount daily = row.buyCount.value_or(0);
    for (const PriceTier& tier : row.discount) {
        // With a buyCount of 5 and a bound of 2, the tier holds for 0 to 6 earlier purchases.
        if (bought < tier.bound + daily) return tier.price;
    }
    return row.consume.amount;
}

Amount tokenPriceOf(const MallRow& row, Amount bought, Amount times) {
    Amount sum = 0;
    for (Amount next = 0; next < times; ++next) sum += tokenPriceAt(row, bought + next);
    return sum;
}

Amount MallRow::priceOf(Amount bought, Amount times) const {
    Amount sum = 0;
    for (const PriceTier& tier : discount) {
        // Zero for a tier already passed. With tiers to 3 at 10 and to 5 at 20, base 30, buying 5
        // after 2 costs 10 + 40 + 60 = 110.
        const Amount within = std::clamp<Amount>(tier.bound - bought, 0, times);
        sum += within * tier.price;
        bought += within;
        times -= within;
    }
    return sum + times * consume.amount;
}

const MallRow* findMallRow(MallType mall, std::int64_t id) {
    if (mall == MallType::mall) return config<MallRow>().find(id);
    if (mall == MallType::jade) return config<JadeMallRow>().find(id);
    return nullptr;
}

std::vector<const MallRow*> mallRows(MallType mall) {
    if (mall == MallType::mall) return rowsOfShopConfig<MallRow>();
    if (mall == MallType::jade) return rowsOfShopConfig<JadeMallRow>();
    return {};
}

}  // namespace cloudstep

namespace cloudstep {

std::int64_t ActShopRow::discountAt(std::int64_t bought) const {
    std::int64_t discount = 0;
    for (const GroupBuyStage& stage : stages) {
        // Stopping here relies on the rising order of stages.
        if (stage.buys > bought) break;
        discount = stage.discount;
    }
    return discount;
}

Amount ActShopRow::priceAt(std::int64_t bought) const {
    const Amount full = oldPrice.value_or(consume.empty() ? 0 : consume.front().amount);
    const std::int64_t discount = discountAt(bought);
    // Multiplying first delays the rounding: 57 at 8 tenths is 456 / 10, so 45.
    return discount == 0 ? full : full * discount / 10;
}

}  // namespace cloudstep
