/*
 * Answers who wears a piece of gear and what is worn, by scanning the slot lists of the lineup's
 * grids. Nothing is stored here: each call reads the lineup model afresh and looks the items up in
 * the bag. wornIn lists one grid, wornGroups gathers those lists in lineup order, and allWorn
 * joins them, so the numbering functions agree with the lists shown.
 */
#include "game/stores/lineup/worn_gear.h"

#include <algorithm>

#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// Reads `item` unchecked, which holds because wornIn adds no piece without one.
WornItems::const_iterator findItem(const WornItems& worn, ItemId itemId) {
    return std::find_if(worn.begin(), worn.end(), [&](const WornItem& piece) { return piece.item->itemId == itemId; });
}

}  // namespace

// Returns a reference into the grid, good only as long as the grid is. Any gear but equip and
// daofa reads the runes, so a new kind needs its own branch.
const std::vector<ItemId>& slotsOf(Gear gear, const LineupGrid& grid) {
    if (gear == Gear::equip) return grid.equips;
    return gear == Gear::daofa ? grid.daofas : grid.runes;
}

// The slot is signed, so 0 and negative numbers fail the first test. Of 3 slots, slot 3 reads
// index 2 and slot 4 gives none.
ItemId itemInSlot(const std::vector<ItemId>& slots, std::int64_t slot) {
    return slot >= 1 && slot <= std::ssize(slots) ? slots[slot - 1] : ItemId{};
}

std::optional<Wearer> findWearer(Gear gear, ItemId itemId) {
    // Empty slots hold none too, and the search would name the first grid with a gap as the
    // wearer.
    if (!itemId) return std::nullopt;
    const std::vector<LineupGrid>& grids = model<LineupModel>().grids();
    for (size_t index = 0; index < grids.size(); ++index) {
        const std::vector<ItemId>& slots = slotsOf(gear, grids[index]);
        const auto found = std::find(slots.begin(), slots.end(), itemId);
        if (found == slots.end()) continue;
        return Wearer{grids[index].discItemId, grids[index].idx, numberAt<LineupPlace>(index),
                      static_cast<int>(found - slots.begin()) + 1};
    }
    return std::nullopt;
}

std::string wearerText(Gear gear, ItemId itemId) {
    const std::optional<Wearer> wearer = findWearer(gear, itemId);
    const Item* disciple = wearer ? model<BagModel>().getGoodsInfoByItemId(wearer->discItemId) : nullptr;
    return disciple ? fillText("$1使用中", discipleName(disciple->goodsId)) : "";
}

WornItems wornIn(Gear gear, const LineupGrid& grid) {
    WornItems worn;
    for (const ItemId itemId : slotsOf(gear, grid)) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
        // The size before the push gives the number: slots A, empty, B give B pos 2, whereas
        // findWearer reports slot 3.
        if (item) worn.push_back({item, grid.discItemId, static_cast<int>(worn.size()) + 1});
    }
    return worn;
}

WornItems wornBy(Gear gear, ItemId discItemId) {
    const LineupGrid* grid = model<LineupModel>().getDiscipleDataFormItemId(discItemId);
    return grid ? wornIn(gear, *grid) : WornItems{};
}

std::vector<WornItems> wornGroups(Gear gear) {
    std::vector<WornItems> groups;
    for (const LineupGrid& grid : model<LineupModel>().grids()) {
        WornItems worn = wornIn(gear, grid);
        if (!worn.empty()) groups.push_back(std::move(worn));
    }
    return groups;
}

WornItems allWorn(Gear gear) {
    WornItems all;
    for (const WornItems& group : wornGroups(gear)) all.insert(all.end(), group.begin(), group.end());
    return all;
}

// With groups of 2 and 3 pieces, the second piece of the second group is number 4. An answer of 1
// may also mean that it isn't worn.
int numberInAllWorn(Gear gear, ItemId itemId) {
    const WornItems all = allWorn(gear);
    const auto found = findItem(all, itemId);
    return found == all.end() ? 1 : static_cast<int>(found - all.begin()) + 1;
}

// Disciples without such gear form no group, so this number can be lower than the wearer's place.
int wornGroupNumber(Gear gear, ItemId itemId) {
    int number = 1;
    for (const WornItems& group : wornGroups(gear)) {
        if (findItem(group, itemId) != group.end()) return number;
        ++number;
    }
    return 1;
}

}  // namespace cloudstep
