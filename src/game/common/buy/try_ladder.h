// The arithmetic of buying further tries up a ladder of prices.
#pragma once

#include "game/stores/number/number_config.h"

namespace cloudstep {

struct TryLadder {
    struct Step {
        Amount count = 1;
        bool passedMost = false;
    };

    const NumberRow* row = nullptr;
    Amount bought = 0;  // Earlier in this period.
    Amount most = 0;
    Amount yuanbao = 0;

    Amount price(Amount count) const { return row->priceOf(bought, count); }
    // Within the ladder a shortage is left to the recharge prompt; past its end the count stops at what can be paid.
    bool refuses(Amount count) const;
    Step step(Amount count, int by) const;
};

}  // namespace cloudstep
