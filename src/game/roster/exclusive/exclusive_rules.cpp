/*
 * Answers which pieces can be worked on and what the next step brings, reading the models and
 * config tables without changing them. getForgeEntries walks the lineup grids; previewRecast sets
 * two neighbouring recast levels side by side, and previewAwakening reuses it with the before side
 * blanked. Both the preview and the talent list count on a piece's recast rows having consecutive
 * ids.
 */
#include "game/roster/exclusive/exclusive_rules.h"

#include <algorithm>
#include <tuple>

#include "game/base/windows/disciple_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

const DiscipleData& ForgeEntry::data() const {
    return model<BagModel>().item(itemId).discipleData;
}

std::string ForgeEntry::ownerName() const {
    return isLeaders() ? model<RoleModel>().getName() : config<GoodsRow>().at(goodsId).name;
}

std::vector<ForgeEntry> getForgeEntries() {
    std::vector<ForgeEntry> entries;
    for (const LineupGrid* grid : model<LineupModel>().getDiscipleList()) {
        const Item* disciple = model<BagModel>().getGoodsInfoByItemId(grid->discItemId);
        const GoodsId equipId = disciple ? config<GoodsRow>().at(disciple->goodsId).equipId : GoodsId();
        // A grid without a disciple record and a disciple without a piece are both skipped, so
        // there may be fewer entries than grids, and idx can't be taken from an entry's position.
        if (equipId) entries.push_back({disciple->itemId, disciple->goodsId, equipId, grid->idx});
    }
    return entries;
}

bool needsQiling(const DiscipleData& disciple) {
    constexpr int purple = 4;
    return disciple.isLeading || disciple.quality > purple;
}

bool isWorkMarked(ItemId itemId, ForgeWork work) {
    const std::optional<DisciplePlace> standing = model<LineupModel>().getDiscipleIndexFormItemId(itemId);
    const RedDot* dot =
        redDots().getRedDotModelByUIName(pop_exclusive_details, work == ForgeWork::quench ? "btnCL" : "btnCZ");
    return standing && dot && dot->isPositionLit(standing->place.value());
}

Items sortExclusiveChips(Items chips) {
    const auto rank = [](const Item* chip) {
        const GoodsRow& row = config<GoodsRow>().at(chip->goodsId);
        // Tuples compare from the left. With compdNeed at 10 for both, a chip of quality 3 held 12
        // times comes before one of quality 5 held 9 times.
        return std::tuple(chip->count >= row.compdNeed, row.quality, *chip->count, row.id.value());
    };
    std::stable_sort(chips.begin(), chips.end(), [&](const Item* a, const Item* b) { return rank(a) > rank(b); });
    return chips;
}

std::vector<const ExclusiveRecastRow*> getRecastTalents(GoodsId equipId) {
    const std::vector<int>& ids = config<GoodsRow>().at(equipId).recastLvIds;
    std::vector<const ExclusiveRecastRow*> talents;
    if (ids.empty()) return talents;
    // Walks the id range from the first to the last; ids with no row are passed over, and the row
    // of level 0 is no talent.
    for (int id = ids.front(); id <= ids.back(); ++id) {
        const ExclusiveRecastRow* row = config<ExclusiveRecastRow>().find(id);
        if (row && row->recastLv > 0) talents.push_back(row);
    }
    return talents;
}

RecastResult previewRecast(GoodsId equipId, std::int64_t quenchLv, std::int64_t recastLv) {
    RecastResult step{.oldRowId = config<GoodsRow>().at(equipId).recastLvIds.at(recastLv),
                      .before = DiscipleModel::getExclusiveAllAttr(quenchLv, recastLv, equipId)};
    // The next level is the next row id. Without such a row, newRowId stays 0 and `after` stays
    // empty, which showRecastStep takes as the highest level.
    if (!config<ExclusiveRecastRow>().has(step.oldRowId + 1)) return step;
    step.newRowId = step.oldRowId + 1;
    step.after = DiscipleModel::getExclusiveAllAttr(quenchLv, recastLv + 1, equipId);
    return step;
}

RecastResult previewAwakening(GoodsId equipId) {
    RecastResult step = previewRecast(equipId, 1, 0);
    // The values are zeroed, not erased: showExclusiveAttrs writes only the attributes it is
    // given, so erased ones would keep the layout's text instead of showing 0.
    for (auto& [attrType, value] : step.before) value = 0;
    return step;
}

bool isJustAwakened(const DiscipleData& disciple) {
    return disciple.recastLv == 1 && disciple.quenchLv == 1 && disciple.quenchExp == 0;
}

}  // namespace cloudstep
