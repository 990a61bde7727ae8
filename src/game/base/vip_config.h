// The VIP levels with their privileges.
#pragma once

#include <map>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// The privilege columns with a fixed meaning. Other tables name further ones by their number.
enum VipTyped : int {
    VipTyped14 = 14,  // extra places of the disciple list
    VipTyped15 = 15,  // of the daofa list
    VipTyped16 = 16,  // of the equipment lists
    VipTyped39 = 39,  // chat cooldown reduction
    VipTyped40 = 40,  // the drop row of the level's reward
    VipTyped52 = 52,  // battle skip in the ten-formations tower
};

struct VipRow {
    static constexpr auto table = "vip_info";

    int id = 0;
    Amount needExp = 0;  // The VIP experience at which the next level is reached; 0 at the top.
    // By column. Of the chat cooldown's pair this holds the percentage.
    std::map<int, Amount> privileges;
    int chatCdSeconds = 0;

    // 0 for a column that the level lacks.
    Amount privilege(std::int64_t column) const;
    void read(RowReader& r);
};

}  // namespace cloudstep
