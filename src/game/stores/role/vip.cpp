/*
 * Reads VIP rows to answer what a level grants, treating a missing row as no privilege.
 */
#include "game/stores/role/vip.h"

#include <algorithm>

#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

Amount getVipBuyNum(std::int64_t column) {
    const VipRow* row = config<VipRow>().find(model<RoleModel>().getVipLv());
    return row ? row->privilege(column) : 0;
}

std::optional<VipRaise> getVipAddNumData(std::int64_t column) {
    const Amount present = getVipBuyNum(column);
    for (const VipRow& row : config<VipRow>()) {
        // The first row in table order wins: with 2 at present and rows of 2, 5 and 9, the 5 gives
        // an addition of 3.
        if (row.id > 0 && row.privilege(column) > present) return VipRaise{row.id, row.privilege(column) - present};
    }
    return std::nullopt;
}

double getChatCd(int vipLevel) {
    return chatCdOf(model<RoleModel>().getLv(), vipLevel);
}

double chatCdOf(int level, int vipLevel) {
    const int base = config<RoleLevelRow>().at(level).chatCd;
    const VipRow* row = config<VipRow>().find(vipLevel);
    if (!row) return base;
    // A base of 10, a 20 percent cut and 1 second off give 800 / 100 - 1 = 7.
    return std::max(0.0, static_cast<double>(base * (100 - row->privilege(VipTyped39))) / 100 - row->chatCdSeconds);
}

}  // namespace cloudstep
