// The play counters: how often a play may be done in a period, and what further tries cost.
#pragma once

#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

// A feature adds its counters as res/config/number/<feature>.json.
struct NumberRow {
    static constexpr auto table = "number";

    NumberType id{};
    Amount maxBuyNumber = 0;                     // Purchases a period, without VIP.
    std::optional<std::int64_t> buyNumPrivil;    // The column of vip_info that adds purchases.
    std::vector<Amount> buyCost;                 // Yuanbao for each purchase in turn; the last price repeats.
    Amount maxDefaultNumber = 0;                 // The most free tries.
    Amount resetNumber = 0;                      // The free tries that a period starts with.
    Amount maxIntervalSend = 0;                  // Timed grants a period.
    std::vector<std::int64_t> intervalTimeSend;  // First the seconds between two timed grants.

    void read(RowReader& r) {
        r("numberId", id);
        r.optional("maxBuyNumber", maxBuyNumber);
        r("buyNumPrivil", buyNumPrivil);
        r("buyCost", buyCost);
        r.optional("maxDefaultNumber", maxDefaultNumber);
        r.optional("resetNumber", resetNumber);
        r.optional("maxIntervalSend", maxIntervalSend);
        r("intervalTimeSend", intervalTimeSend);
    }

    // The summed price of `count` purchases after `made` earlier ones.
    Amount priceOf(Amount made, Amount count = 1) const;
    // How many purchases after `made` earlier ones the balance pays for, at most `most`.
    Amount affordable(Amount made, Amount balance, Amount most) const;
};

}  // namespace cloudstep
