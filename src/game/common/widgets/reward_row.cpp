/*
 * Fills a row with item cells and keeps them from one filling to the next. setGoods hides the
 * cells in use, then takes as many as it needs by number from cellAt, which makes one only where
 * the name is not found. Visibility is thus the record of which cells are in use.
 */
#include "game/common/widgets/reward_row.h"

#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr float kNameHeight = 28;
constexpr float kNameOverhang = 8;

}  // namespace

RewardRow::RewardRow(Options options) : _options(options) {
    // An empty panel would take all the room there is.
    cellAt(0).setVisible(false);
}

std::unique_ptr<Node> RewardRow::cloneSelf() const {
    return std::unique_ptr<Node>(new RewardRow(*this));
}

void RewardRow::setGoods(const GoodsAmounts& goods) {
    const LayoutBatch batch(*this);
    // Six goods with a most of 4 fill four cells.
    const size_t count = _options.most > 0 ? std::min(goods.size(), _options.most) : goods.size();
    for (ItemCell* cell : cells()) cell->setVisible(false);
    for (size_t index = 0; index < count; ++index) {
        ItemCell& cell = cellAt(index);
        _options.need ? cell.showNeed(goods[index]) : cell.show(goods[index]);
        cell.setVisible(true);
    }
}

std::vector<ItemCell*> RewardRow::cells() const {
    std::vector<ItemCell*> shown;
    for (Widget* child : getWidgets()) {
        if (auto* cell = dynamic_cast<ItemCell*>(child); cell && cell->isVisible()) shown.push_back(cell);
    }
    return shown;
}

ItemCell& RewardRow::cellAt(size_t index) {
    // Index 0 is cell1. The options below are applied once, when a cell is made; a cell found by
    // name comes back as it is.
    const std::string name = fmt::format("cell{}", index + 1);
    if (auto* known = find<ItemCell>(name)) return *known;
    auto& cell = add<ItemCell>();
    cell.setName(name);
    cell.setOnPaleGround(_options.onPaleGround);
    cell.setTouchEnabled(_options.tap);
    BoxRules rules{.width = Length::points(_options.cell), .height = Length::points(_options.cell)};
    if (_options.showNames) rules.margin = {0, kNameOverhang, kNameHeight + 4, kNameOverhang};
    cell.setBoxRules(rules);
    // A cell of 96 gives its name 96 + 3 * 8 = 120 of width, more than its own.
    if (_options.showNames) cell.showGoodsName({.size = Size{_options.cell + 3 * kNameOverhang, kNameHeight}});
    return cell;
}

}  // namespace cloudstep
