/*
 * Reduces active fates to counts and sums, then applies a fate level's row to them. sumActiveFates
 * feeds fateBonus, whose row can come from fateRowOf; that pointer is null for an empty table and
 * must be checked before it is passed on as a reference.
 */
#include "game/homeland/fairy/fate_rules.h"

#include <array>

namespace cloudstep {

FateSums sumActiveFates(const std::vector<std::vector<FateAttr>>& activeFates) {
    FateSums sums;
    for (const std::vector<FateAttr>& fate : activeFates) {
        for (const FateAttr& attr : fate) {
            if (!attr.ratio) {
                // A later flat attribute replaces an earlier one; percentages under names other
                // than the three below are left out.
                sums.extra = std::pair{attr.name, attr.value};
            } else if (attr.name == "攻击") {
                ++sums.attackCount;
                sums.attackSum += attr.value;
            } else if (attr.name == "气血") {
                ++sums.hpCount;
                sums.hpSum += attr.value;
            } else if (attr.name == "防御") {
                ++sums.defenceCount;
                sums.defenceSum += attr.value;
            }
        }
    }
    return sums;
}

FateBonus fateBonus(const FateSums& sums, const HxlFateRow& row) {
    const auto percent = [&row](std::int64_t sum, int count) {
        // The row's addition counts once per attribute: two attacks summing to 500 with percentAdd
        // 50 give (500 + 100) / 100 = 6 per cent.
        return static_cast<double>(sum + row.percentAdd * count) / 100;
    };
    FateBonus bonus{
        .total = static_cast<double>((sums.attackCount + sums.hpCount + sums.defenceCount) * row.percentAdd) / 100,
        .attack = percent(sums.attackSum, sums.attackCount),
        .hp = percent(sums.hpSum, sums.hpCount),
        .defence = percent(sums.defenceSum, sums.defenceCount)};
    if (sums.extra && sums.extra->second > 0) {
        const double value = static_cast<double>(sums.extra->second);
        // valueAdd is in ten-thousandths of the value: 200 with 1000 becomes 220.
        bonus.extra = std::pair{sums.extra->first, value + static_cast<double>(row.valueAdd) / 10000 * value};
    }
    return bonus;
}

std::string fateLevelName(std::int64_t level) {
    constexpr std::array<std::string_view, 6> names{"零", "一", "二", "三", "四", "五"};
    // Levels without a numeral fall back to digits, so 6 reads "6".
    if (level < 0 || level >= std::ssize(names)) return std::to_string(level);
    return std::string(names[static_cast<size_t>(level)]);
}

const HxlFateRow* fateRowOf(std::int64_t level) {
    const auto& rows = config<HxlFateRow>();
    if (rows.empty()) return nullptr;
    if (const HxlFateRow* row = rows.find(static_cast<int>(level + 1))) return row;
    return &rows.back();
}

bool isTopFateLevel(std::int64_t level) {
    const auto& rows = config<HxlFateRow>();
    // Relies on the last row holding the highest level.
    return !rows.empty() && level >= rows.back().fateLV;
}

}  // namespace cloudstep
