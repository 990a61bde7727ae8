/*
 * Prices purchases that cost more or less with each one made, the last price holding for all
 * beyond the table.
 */
#include "game/stores/number/number_config.h"

#include <algorithm>

namespace cloudstep {

// Costs {10, 20, 30}, made 1, count 4: 20 + 30 from the table, then 2 * 30, is 110.
Amount NumberRow::priceOf(Amount made, Amount count) const {
    if (buyCost.empty()) return 0;
    Amount price = 0;
    for (made = std::max<Amount>(made, 0); count > 0 && made < std::ssize(buyCost); --count) price += buyCost[made++];
    return price + std::max<Amount>(count, 0) * buyCost.back();
}

// Same costs, made 1, balance 120: 20 and 30 leave 70, which buys 2 more at 30, so 4, capped by
// `most`.
Amount NumberRow::affordable(Amount made, Amount balance, Amount most) const {
    if (most <= 0) return 0;
    Amount count = 0;
    for (made = std::max<Amount>(made, 0); made < std::ssize(buyCost); ++made, ++count) {
        if (balance < buyCost[made]) return std::min(count, most);
        balance -= buyCost[made];
    }
    const Amount lastPrice = buyCost.empty() ? 0 : buyCost.back();
    // A last price of 0 would divide by zero; the rest is free, so `most` is the answer.
    return lastPrice > 0 ? std::min(count + balance / lastPrice, most) : most;
}

}  // namespace cloudstep
