// Which exclusive equipment the role has, whether it may be forged, and its recast levels. A disciple's piece has no
// record of its own: its levels are in the disciple's.
#pragma once

#include <optional>
#include <vector>

#include "game/roster/disciple/disciple_model.h"
#include "game/stores/lineup/lineup_model.h"

namespace cloudstep {

// The piece of a disciple in the lineup.
struct ForgeEntry {
    ItemId itemId;    // The disciple's record,
    GoodsId goodsId;  // and its kind.
    GoodsId equipId;
    GridId idx;

    bool operator==(const ForgeEntry&) const = default;
    bool isLeaders() const { return idx == GridId(1); }
    const DiscipleData& data() const;
    std::string ownerName() const;
};

// In the order of the grids.
std::vector<ForgeEntry> getForgeEntries();
// The leader's piece, and those of disciples above purple, stay locked until their qiling is beaten.
bool needsQiling(const DiscipleData& disciple);
// Whether the red dots mark that work for a disciple. Never for one outside the grids.
bool isWorkMarked(ItemId itemId, ForgeWork work);

// Those enough to compose first, then by quality, count and id, each falling.
Items sortExclusiveChips(Items chips);

// The rows of a piece from recast level 1.
std::vector<const ExclusiveRecastRow*> getRecastTalents(GoodsId equipId);

// One step from a recast level to the next.
struct RecastResult {
    int oldRowId = 0;
    int newRowId = 0;  // 0 at the highest level.
    ExclusiveAttrs before;
    ExclusiveAttrs after;
};
RecastResult previewRecast(GoodsId equipId, std::int64_t quenchLv, std::int64_t recastLv);
// What beating the qiling brings: from nothing to the first level of both works.
RecastResult previewAwakening(GoodsId equipId);
bool isJustAwakened(const DiscipleData& disciple);

}  // namespace cloudstep
