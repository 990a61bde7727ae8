#include "game/activities/recharge/recharge_config.h"

#include "runtime/text_format.h"

namespace cloudstep {

Amount VipRow::privilege(std::int64_t column) const {
    const auto found = privileges.find(static_cast<int>(column));
    return found == privileges.end() ? 0 : found->second;
}

void VipRow::read(RowReader& r) {
    r("lv", id);
    r.optional("needExp", needExp);
    for (const Json& cell : r.json()) {
        const std::optional<std::int64_t> column = parseInteger(cell.key());
        if (!column) continue;
        privileges[static_cast<int>(*column)] = decode<Amount>(cell.isArray() ? cell[0] : cell);
        if (*column == VipTyped39) chatCdSeconds = cell[1].asInt(0);
    }
}

void ChargeProduct::read(RowReader& r) {
    r("id", id);
    r.optional("productId", productId);
    r.optional("name", name);
    r.optional("desc", desc);
    r.optional("money", money);
    r.optional("diamon", diamon);
    r.optional("icon", icon);
    r("addition", addition);
    r("getfree", getfree);
    r.optional("monthCard", monthCard);
    r.optional("getPerDay", getPerDay);
    r("showSort", showSort);
}

}  // namespace cloudstep
