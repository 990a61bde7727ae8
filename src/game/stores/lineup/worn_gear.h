// Who wears what. Equipment, daofa and runes are all item ids in the slots of a lineup grid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pb/goods.h"

namespace cloudstep {

enum class Gear { equip, daofa, rune };

struct Wearer {
    ItemId discItemId;
    GridId gridId;
    LineupPlace place;
    int slot = 0;  // From 1.
};

struct WornItem {
    const Item* item = nullptr;
    ItemId discItemId;
    int pos = 0;  // From 1, among the pieces that this disciple wears: an empty slot takes no number.
};
using WornItems = std::vector<WornItem>;

// Nothing of this quality or above is offered for recycling.
inline constexpr int kUnrecyclableQuality = 10;

// A record offered for recycling, and whether it would first have to be taken off.
struct RecycleCandidate {
    const Item* item = nullptr;
    bool isWorn = false;
};

const std::vector<ItemId>& slotsOf(Gear gear, const LineupGrid& grid);
// None for a slot, counted from 1, that the list lacks.
ItemId itemInSlot(const std::vector<ItemId>& slots, std::int64_t slot);

std::optional<Wearer> findWearer(Gear gear, ItemId itemId);
// "某某使用中", with the role's name for the leader; empty when nobody wears it.
std::string wearerText(Gear gear, ItemId itemId);

// In slot order, without the ids that the bag lacks.
WornItems wornIn(Gear gear, const LineupGrid& grid);
WornItems wornBy(Gear gear, ItemId discItemId);
// In lineup order: as one list, and as one group for each disciple who wears any.
WornItems allWorn(Gear gear);
std::vector<WornItems> wornGroups(Gear gear);
// Where the item is in those, from 1; 1 when it is not worn.
int numberInAllWorn(Gear gear, ItemId itemId);
int wornGroupNumber(Gear gear, ItemId itemId);

}  // namespace cloudstep
