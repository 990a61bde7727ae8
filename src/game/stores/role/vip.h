// What the player's VIP level grants: the privileges of its row, and the next level that raises one.
#pragma once

#include <cstdint>
#include <optional>

#include "game/base/vip_config.h"

namespace cloudstep {

// The next VIP level that raises a privilege, and by how much.
struct VipRaise {
    int level = 0;
    Amount added = 0;

    bool operator==(const VipRaise&) const = default;
};

// 0 for a column that the level lacks.
Amount getVipBuyNum(std::int64_t column);
std::optional<VipRaise> getVipAddNumData(std::int64_t column);

// The seconds between two chat lines of a role at its level with that VIP level, at least 0.
double getChatCd(int vipLevel);
// The same for a role at that level: the server keeps the pace by it too.
double chatCdOf(int level, int vipLevel);

}  // namespace cloudstep
