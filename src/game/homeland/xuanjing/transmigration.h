// The price of a transmigration, and the disciples that one may become: read from the transmigration tables, the same
// for the screens that preview it and for whatever charges it.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/homeland/xuanjing/xuanjing_config.h"

namespace cloudstep {

// The two sums, and the first row's cell of the group's column, whose goods name the two things paid.
struct TransmigrationCost {
    Amount first = 0;
    Amount second = 0;
    GoodsAmounts goods;
};

// The group's column of a disciple's costs; none for a disciple that no group holds.
inline const std::string* transmigrationColumn(GoodsId source) {
    const TransmigratDiscipleRow* disciple = config<TransmigratDiscipleRow>().find(source);
    if (!disciple) return nullptr;
    const TransmigratGroupRow* group = config<TransmigratGroupRow>().find(disciple->groupId);
    return group ? &group->costRead : nullptr;
}

// What changing a disciple of that goods, at those levels of break-through, recasting and meridians, costs: every
// row of type 1, and the rows of the other types at the disciple's level of their kind.
inline std::optional<TransmigrationCost> transmigrationCost(GoodsId source, int breakLv, int recastLv, int meridianLv) {
    const std::string* column = transmigrationColumn(source);
    if (!column) return std::nullopt;
    TransmigrationCost cost;
    bool first = true;
    for (const TransmigratCostRow& row : config<TransmigratCostRow>()) {
        const auto cell = row.costs.find(*column);
        if (cell == row.costs.end()) continue;
        if (first) cost.goods = cell->second;
        first = false;
        const bool counted = row.costType == 1 || (row.costType == 2 && row.level == breakLv) ||
                             (row.costType == 3 && row.level == recastLv) ||
                             (row.costType == 4 && row.level == meridianLv);
        if (!counted) continue;
        if (cell->second.size() > 0) cost.first += cell->second[0].amount;
        if (cell->second.size() > 1) cost.second += cell->second[1].amount;
    }
    return cost;
}

// The price as goods to pay: the sums of the first row's two goods.
inline GoodsAmounts transmigrationPrice(const TransmigrationCost& cost) {
    GoodsAmounts price;
    if (cost.goods.size() > 0 && cost.first > 0) price.push_back({cost.goods[0].goodsId, cost.first});
    if (cost.goods.size() > 1 && cost.second > 0) price.push_back({cost.goods[1].goodsId, cost.second});
    return price;
}

// Every disciple of the group of `source`, itself among them, by ascending goods id; none for a disciple no group
// holds.
inline std::vector<GoodsId> transmigrationTargets(GoodsId source) {
    std::vector<GoodsId> targets;
    const TransmigratDiscipleRow* own = config<TransmigratDiscipleRow>().find(source);
    if (!own) return targets;
    for (const TransmigratDiscipleRow& row : config<TransmigratDiscipleRow>()) {
        if (row.groupId == own->groupId) targets.push_back(row.discipleId);
    }
    std::ranges::sort(targets);
    return targets;
}

// What hurrying the transmigration of that number costs: its row, or the last row past the table.
inline std::optional<GoodsAmount> transmigrationHurryCost(std::int64_t transCount) {
    const auto& rows = config<TransmigratTimeRow>();
    if (rows.empty()) return std::nullopt;
    if (const TransmigratTimeRow* row = rows.find(static_cast<int>(transCount))) return row->speedUpCost;
    const TransmigratTimeRow* last = nullptr;
    for (const TransmigratTimeRow& row : rows) {
        if (!last || row.id > last->id) last = &row;
    }
    if (transCount < 1) return rows.begin()->speedUpCost;
    return last->speedUpCost;
}

}  // namespace cloudstep
