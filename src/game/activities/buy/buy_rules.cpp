/*
 * Works out how many units a player can buy and what they cost. SteppedPurchase moves count, total
 * and remaining balance together, one purchase at a time, because neighbouring purchases may
 * differ in price. For fixed unit prices, affordableUnits finds the bound that bloodyStep then
 * applies to a wanted count.
 */
#include "game/activities/buy/buy_rules.h"

#include <algorithm>

namespace cloudstep {

SteppedPurchase::SteppedPurchase(std::vector<Amount> priceList, Amount bought, Amount balance,
                                 std::optional<Amount> cap)
    : _prices(std::move(priceList)), _bought(bought), _balance(balance), _cap(cap) {}

Amount SteppedPurchase::priceOf(Amount purchase) const {
    if (_prices.empty()) return 0;
    // Purchases count from 1 and those past the list take its last price: with prices 10 and 20,
    // purchase 3 costs 20.
    const auto index = static_cast<std::size_t>(std::clamp<Amount>(purchase, 1, std::ssize(_prices)) - 1);
    return _prices[index];
}

void SteppedPurchase::step(int by) {
    for (int done = 0; done < std::abs(by); ++done) {
        if (by > 0) {
            const Amount price = priceOf(_bought + _count + 1);
            // Stopping here keeps the steps already made, so a step of 10 may add only 4.
            if (_balance < price || (_cap && _bought + _count >= *_cap)) return;
            ++_count;
            _total += price;
            _balance -= price;
        } else {
            if (_count == 0) return;
            // Going down refunds the latest purchase, so its price is read before the count drops.
            const Amount price = priceOf(_bought + _count);
            _total -= price;
            _balance += price;
            --_count;
        }
    }
}

std::optional<Amount> affordableUnits(const GoodsAmounts& unitPrices, const std::vector<Amount>& held) {
    std::optional<Amount> most;
    for (std::size_t i = 0; i < unitPrices.size(); ++i) {
        if (unitPrices[i].amount <= 0) continue;
        // A currency without a held entry counts as 0, and the division rounds down: 25 held at a
        // price of 10 pays for 2.
        const Amount units = (i < held.size() ? held[i] : 0) / unitPrices[i].amount;
        most = most ? std::min(*most, units) : units;
    }
    return most;
}

Amount bloodyStep(Amount shown, int step, std::optional<Amount> affordable, std::optional<Amount> buyLimit) {
    Amount wanted = std::max<Amount>(1, shown + step);
    if (affordable) wanted = std::min(wanted, *affordable);
    if (buyLimit) wanted = std::min(wanted, *buyLimit);
    return std::max<Amount>(0, wanted);
}

}  // namespace cloudstep
