// Divine fate's arithmetic: what a disciple's active fates add up to, and the bonus that a fate level gives them.
// Free functions, so that a test reaches them without a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_model.h"

namespace cloudstep {

// One attribute of a fate: a percentage one in hundredths of a per cent, or a flat value.
struct FateAttr {
    std::string name;
    bool ratio = false;
    std::int64_t value = 0;
};

// The percentage attributes of attack, HP and defence among the active fates, counted and summed, and the last flat
// attribute.
struct FateSums {
    int attackCount = 0;
    int hpCount = 0;
    int defenceCount = 0;
    std::int64_t attackSum = 0;
    std::int64_t hpSum = 0;
    std::int64_t defenceSum = 0;
    std::optional<std::pair<std::string, std::int64_t>> extra;
};
FateSums sumActiveFates(const std::vector<std::vector<FateAttr>>& activeFates);

FateBonus fateBonus(const FateSums& sums, const HxlFateRow& row);

// "零" to "五".
std::string fateLevelName(std::int64_t level);

// The row of fate level L is row L + 1; past the table, its last row. Null for an empty table.
const HxlFateRow* fateRowOf(std::int64_t level);
bool isTopFateLevel(std::int64_t level);

}  // namespace cloudstep
