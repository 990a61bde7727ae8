// The arithmetic of the two quantity popups, apart from their windows.
#pragma once

#include <optional>
#include <vector>

#include "game/base/goods.h"

namespace cloudstep {

// Purchases chosen one at a time, each at its own price of the list, as far as the balance and the cap allow.
class SteppedPurchase {
public:
    SteppedPurchase(std::vector<Amount> priceList, Amount bought, Amount balance, std::optional<Amount> cap);

    // Up, or down for a negative step, by up to that many purchases.
    void step(int by);
    Amount count() const { return _count; }
    Amount total() const { return _total; }

private:
    Amount priceOf(Amount purchase) const;

    std::vector<Amount> _prices;
    Amount _bought;
    Amount _balance;
    std::optional<Amount> _cap;
    Amount _count = 0;
    Amount _total = 0;
};

// The most units that the held amounts pay for at these unit prices. A price of 0 sets no bound; without any bound
// the answer is none.
std::optional<Amount> affordableUnits(const GoodsAmounts& unitPrices, const std::vector<Amount>& held);

// The count that a step of the quantity popup leads to: at least 1 while a unit can be had, and 0 when none can.
Amount bloodyStep(Amount shown, int step, std::optional<Amount> affordable, std::optional<Amount> buyLimit);

}  // namespace cloudstep
