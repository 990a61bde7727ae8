/*
 * Reads a VIP level's row, whose privilege columns are named by number, and looks privileges up.
 */
#include "game/base/vip_config.h"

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
        // Named columns such as lv are no numbers and are skipped.
        if (!column) continue;
        privileges[static_cast<int>(*column)] = decode<Amount>(cell.isArray() ? cell[0] : cell);
        // The pair's second element, the seconds; privileges keeps the first.
        if (*column == VipTyped39) chatCdSeconds = cell[1].asInt(0);
    }
}

}  // namespace cloudstep
