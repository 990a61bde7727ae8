// Placing disciples, wearing gear and changing the battle order.
#include "standin/features/lineup.h"

#include <algorithm>

#include "game/base/lineup_const.h"
#include "game/roster/runes/runes_model.h"
#include "game/stores/open/function_open_model.h"
#include "pb/disciple.h"
#include "pb/errors/lineup.h"
#include "pb/errors/xinfa.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/role.h"
#include "standin/features/xinfa.h"

namespace cloudstep::standin {
namespace {

// After the role, and before whatever counts on a leader.
constexpr int kLineupSeedOrder = 20;

using Slots = Field<std::vector<ItemId>> LineupGrid::*;
// Whether two pieces may not be worn by one grid.
using Clash = bool (*)(const Item&, const Item&);

// The number counts from 1, so 1 gives list[0], and 0, a negative or one past the end is refused
// before indexing. The result refers into the list itself, so callers can write through it.
template <class List>
auto& numberedLineup(List& list, std::int64_t number) {
    require(number >= 1 && number <= std::ssize(list), SystemError::argument);
    return list[number - 1];
}

// Used for its check as much as its result: a request names only an item id, and this refuses an
// item of another type before it reaches a slot.
const Item& itemOfType(Player& player, ItemId itemId, GoodsType type) {
    const Item& item = itemOf(player, itemId);
    require(config<GoodsRow>().at(item.goodsId).goodsType == type, SystemError::argument);
    return item;
}

// The grid ids by lineup place: the leader's, then the others in battle order.
std::vector<GridId> gridsByPlace(Player& player) {
    // The leader takes the first place wherever it fights. With leader grid L, a battle order of
    // 2, L, 4, 3 gives the places L, 2, 4, 3.
    std::vector<GridId> ids{LineupConst::kLeaderGrid};
    for (const M_Lineup::OrderEntry& entry : lineupOf(player).embtlOrder) {
        if (entry.idx != LineupConst::kLeaderGrid) ids.push_back(entry.idx);
    }
    return ids;
}

// Opening goes by place, not by grid id, so the grid that opens is the one standing at that place
// now. An open grid is skipped and never closed here, so its push goes out once and repeated calls
// do no harm.
void openGrids(Player& player) {
    const std::vector<GridId> ids = gridsByPlace(player);
    for (size_t index = 0; index < ids.size(); ++index) {
        const auto place = numberAt<LineupPlace>(index);
        LineupGrid& grid = gridOf(player, ids[index]);
        if (grid.open || !isOpen(player, systemOf(fmt::format("imgRW{}", place), "sys_lineup"))) continue;
        grid.open = true;
        player.push(M_Lineup::onGridOpen, place);
    }
}

void createLineup(Player& player) {
    M_Lineup::Lineup& lineup = lineupOf(player);
    for (int id = 1; id <= LineupConst::kGridCount; ++id) {
        // Ids are appended in rising order because gridOf uses the id as a position in this list.
        // The slot lists get their full length here, with empty ids for bare slots, and wearing
        // later replaces values without resizing.
        lineup.gridList.push_back({.idx = GridId(id),
                                   .discItemId = ItemId{},
                                   .equips = std::vector<ItemId>(LineupConst::kEquipSlotCount),
                                   .daofas = std::vector<ItemId>(LineupConst::kDaofaSlotCount),
                                   .runes = std::vector<ItemId>(LineupConst::kRuneSlotCount)});
        lineup.embtlOrder.push_back({.idx = GridId(id), .xinfaType = 0});
    }
    // The first disciple to join fights before the leader. The novice guide then moves the next place up between
    // them, and the first disciple keeps the place the player gave them.
    std::swap(lineup.embtlOrder[0], lineup.embtlOrder[1]);
    lineup.fateLineupList.resize(LineupConst::kFateSlotCount);

    // Gender 2 takes the second configured id, and any other value takes the first.
    const GoodsId goodsId = commonConfig<std::vector<GoodsId>>("leadingIds").at(player.gender() == 2 ? 1 : 0);
    const Item& leader = grantItem(player, goodsId, [](Item& item) {
        item.discipleData.isLeading = true;
        resetGrowth(item);
    });
    // The leader must be in its grid before openGrids and refreshLineup run, as leaderOf finds it
    // only through this grid.
    gridOf(player, LineupConst::kLeaderGrid).discItemId = leader.itemId;
    openGrids(player);
    refreshLineup(player);
}

// The leader has the role's level.
void followRoleLevel(Player& player) {
    constexpr int potentialPerLevel = 5;
    Item& leader = leaderOf(player);
    DiscipleData& data = leader.discipleData;
    // The points come from the difference to the old level, so this must run before the level is
    // overwritten. Going from level 10 to 12 adds 2 * 5 = 10 points.
    data.potenPoint += (levelOf(player) - data.level) * potentialPerLevel;
    data.level = levelOf(player);
    M_Disciple::DataPush push;
    push.list.push_back({.itemId = leader.itemId, .level = data.level, .potenPoint = data.potenPoint});
    player.push(M_Disciple::onSynData, push);
    discipleChanged(player, leader);
    openGrids(player);
}

// No kind of disciple stands twice, in the grids and the fate slots together.
void stand(Player& player, ItemId& place, ItemId newcomer) {
    if (newcomer) {
        const GoodsId kind = itemOfType(player, newcomer, GoodsType::DISCIPLE).goodsId;
        for (const Item* other : itemsIn(player, BagType::DISCIPLE)) {
            // The disciple now in this place is leaving, so it doesn't count and may be replaced
            // by another of its kind. A newcomer that already stands in another place does count,
            // so it is refused here and not moved.
            const bool stays = other->itemId != place && isInLineup(player, other->itemId);
            require(!stays || other->goodsId != kind, LineupError::cantPlaceSameDisc);
        }
    }
    // Written only after the check has passed, so a refused newcomer leaves the lineup as it was.
    // An empty id skips the check and clears the place.
    place = newcomer;
    refreshLineup(player);
}

void repDisciple(Player& player, const M_Lineup::PlaceRequest& placing) {
    require(placing.idx != LineupConst::kLeaderGrid, LineupError::leadingCantReplace);
    LineupGrid& grid = gridOf(player, placing.idx);
    itemOf(player, placing.itemId);
    // Only filling an empty grid needs an open place. Exchanging the disciple in an occupied grid
    // skips this test.
    if (!*grid.discItemId) {
        const std::vector<GridId> ids = gridsByPlace(player);
        // The search always finds the grid: gridOf has accepted the id, the leader's was refused
        // above, and the battle order holds each grid once.
        const auto place = numberAt<LineupPlace>(std::find(ids.begin(), ids.end(), *placing.idx) - ids.begin());
        requireOpen(player, fmt::format("imgRW{}", place), "sys_lineup");
    }
    stand(player, grid.discItemId, placing.itemId);
}

void repFateDisciple(Player& player, const M_Lineup::FateRequest& placing) {
    // The slot number is checked first, so one out of range fails as a bad argument and not as an
    // unopened slot.
    ItemId& slot = numberedLineup(lineupOf(player).fateLineupList, placing.idx.value());
    require(isOpen(player, systemOf(fmt::format("pnlYF{}", placing.idx), "sys_lineup")), LineupError::fateGridNotOpen);
    stand(player, slot, placing.itemId);
}

// A piece that is worn elsewhere moves over.
void wear(Player& player, const M_Lineup::WearRequest& wearing, Slots slots, Clash clash, ErrorCode onClash) {
    // The member pointer picks which slot list is meant, so equips, daofas and runes share this
    // code. The grid must hold a disciple even when a slot is only being emptied.
    LineupGrid& grid = gridOf(player, wearing.idx);
    ItemId& slot = numberedLineup(grid.*slots, wearing.equipIdx);
    require(static_cast<bool>(*grid.discItemId), SystemError::argument);
    if (const Item* piece = findItem(player, wearing.itemId)) {
        for (const ItemId beside : grid.*slots) {
            // Neither the piece being replaced nor the worn piece itself can clash, since both
            // leave their slots. Without the last test, moving a piece to another slot of the same
            // grid would clash with itself.
            const bool stays = beside && beside != slot && beside != piece->itemId;
            require(!stays || !clash(itemOf(player, beside), *piece), onClash);
        }
        // Every grid is cleared of the piece, this one included, before the slot is written; the
        // other way round would wipe the new slot too. With pieces 7 and 9 in two slots, putting 7
        // in the second leaves the first empty and takes 9 off.
        for (LineupGrid& other : lineupOf(player).gridList) {
            std::replace((other.*slots).begin(), (other.*slots).end(), *piece->itemId, ItemId{});
        }
    }
    slot = wearing.itemId;
    refreshLineup(player);
}

// Compares goods, not items, so two copies of the same goods clash.
bool isSameKind(const Item& a, const Item& b) {
    return a.goodsId == b.goodsId;
}

bool raiseSameAttr(const Item& a, const Item& b) {
    return RunesModel::attrOf(a).attrType == RunesModel::attrOf(b).attrType;
}

void replaceEquip(Player& player, const M_Lineup::WearRequest& wearing) {
    if (*wearing.itemId) {
        const GoodsId kind = itemOfType(player, wearing.itemId, GoodsType::EQUIP).goodsId;
        // The slot number must equal the piece's subType, so a slot takes just one sort of
        // equipment. An empty id has no goods to compare and goes straight on to clear the slot.
        require(config<GoodsRow>().at(kind).subType == wearing.equipIdx, SystemError::argument);
    }
    wear(player, wearing, &LineupGrid::equips, isSameKind, LineupError::cantPlaceLoadedEquip);
}

void replaceDaoFa(Player& player, const M_Lineup::WearRequest& wearing) {
    if (*wearing.itemId) itemOfType(player, wearing.itemId, GoodsType::DAOFA);
    wear(player, wearing, &LineupGrid::daofas, isSameKind, LineupError::cantPalceRepeatDaofa);
}

void replaceRune(Player& player, const M_Lineup::WearRequest& wearing) {
    if (*wearing.itemId) {
        itemOfType(player, wearing.itemId, GoodsType::RUNES);
        // The slot has to be open only for putting a rune in; taking one out skips this.
        requireOpen(player, fmt::format("pnlRabbet{}", wearing.equipIdx), "sys_runes_choose");
    }
    wear(player, wearing, &LineupGrid::runes, raiseSameAttr, LineupError::cantSameTypeRune);
}

// The refresh comes before the copy, and the reply carries the whole battle order, not just the
// entries that changed.
M_Lineup::Order orderAfterChange(Player& player) {
    refreshLineup(player);
    return {.embtlOrder = lineupOf(player).embtlOrder};
}

M_Lineup::Order replaceXinFa(Player& player, const M_Lineup::XinFaRequest& change) {
    // Called only to refuse a grid id out of range, which would otherwise match no entry below and
    // pass unnoticed.
    gridOf(player, change.idx);
    require(change.xinfaType == 0 || learnedXinFa(player, change.xinfaType), XinFaError::notHaveXinFa);
    for (M_Lineup::OrderEntry& entry : lineupOf(player).embtlOrder) {
        // A type belongs to one grid at a time, so its former holder drops to 0, which stands for
        // none. Clearing must come before setting, or the chosen grid would lose what it was just
        // given. If grid 2 has type 5 and grid 3 asks for it, grid 2 ends with 0.
        if (entry.xinfaType == change.xinfaType) entry.xinfaType = 0;
        if (entry.idx == change.idx) entry.xinfaType = *change.xinfaType;
    }
    return orderAfterChange(player);
}

// With ignoreLeader the leader keeps its position and the others move around it.
M_Lineup::Order swapOrder(Player& player, const M_Lineup::MoveRequest& move) {
    // The work is done on a copy, so a move refused at the end leaves the stored order untouched.
    std::vector<M_Lineup::OrderEntry> order = lineupOf(player).embtlOrder;
    const M_Lineup::OrderEntry moved = numberedLineup(order, move.srcIdx.value());
    // Only the range check matters here; the entry at the target isn't needed, because the others
    // shift and nothing is exchanged.
    numberedLineup(order, move.dstIdx.value());
    std::size_t from = indexOf(*move.srcIdx);
    std::size_t to = indexOf(*move.dstIdx);
    std::optional<std::size_t> leaderAt;
    M_Lineup::OrderEntry leader;
    if (move.ignoreLeader.orElse(false)) {
        const auto found = std::ranges::find(order, LineupConst::kLeaderGrid, &M_Lineup::OrderEntry::idx);
        require(found != order.end(), SystemError::argument);
        leaderAt = static_cast<std::size_t>(found - order.begin());
        require(from != *leaderAt && to != *leaderAt, SystemError::argument);
        leader = *found;
        // Taking the leader out moves everything behind it one index forward, hence the
        // corrections below. In A, L, B, C, moving index 3 to 0 becomes 2 to 0 in A, B, C. That
        // gives C, A, B, and putting the leader back at index 1 gives C, L, A, B.
        order.erase(found);
        if (from > *leaderAt) --from;
        if (to > *leaderAt) --to;
    }
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(from));
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(to), moved);
    if (leaderAt) order.insert(order.begin() + static_cast<std::ptrdiff_t>(*leaderAt), leader);
    // Checked on the finished order, so it also catches a leader pushed into last position by
    // another grid's move.
    require(order.back().idx != LineupConst::kLeaderGrid, LineupError::leadingCantPlaceHelp);
    lineupOf(player).embtlOrder = order;
    return orderAfterChange(player);
}

// Both numbers are positions in the battle order, not the grid ids that replaceXinFa takes. The
// grids stay where they are and only their types change hands.
M_Lineup::Order swapXinFa(Player& player, const M_Lineup::MoveRequest& exchange) {
    auto& order = lineupOf(player).embtlOrder;
    std::swap(numberedLineup(order, exchange.srcIdx.value()).xinfaType,
              numberedLineup(order, exchange.dstIdx.value()).xinfaType);
    return orderAfterChange(player);
}

}  // namespace

M_Lineup::Lineup& lineupOf(Player& player) {
    return player.state<M_Lineup::Lineup>();
}

LineupGrid& gridOf(Player& player, GridId gridId) {
    return numberedLineup(lineupOf(player).gridList, gridId.value());
}

Item& leaderOf(Player& player) {
    return itemOf(player, gridOf(player, LineupConst::kLeaderGrid).discItemId);
}

// The result follows the battle order and leaves out empty grids. The pointers lead into the
// player's stored grids, so they show later changes and must not outlive that list.
std::vector<const LineupGrid*> fightersOf(Player& player) {
    std::vector<const LineupGrid*> fighters;
    for (const M_Lineup::OrderEntry& entry : lineupOf(player).embtlOrder) {
        const LineupGrid& grid = gridOf(player, entry.idx);
        if (*grid.discItemId) fighters.push_back(&grid);
    }
    return fighters;
}

// Takes disciples and worn pieces alike. An empty id matches any bare slot, so callers should ask
// only about real items.
bool isInLineup(Player& player, ItemId itemId) {
    const auto holds = [&](const std::vector<ItemId>& ids) { return std::count(ids.begin(), ids.end(), itemId) > 0; };
    const M_Lineup::Lineup& lineup = lineupOf(player);
    return holds(lineup.fateLineupList) ||
           std::any_of(lineup.gridList.begin(), lineup.gridList.end(), [&](const LineupGrid& grid) {
               return grid.discItemId == itemId || holds(grid.equips) || holds(grid.daofas) || holds(grid.runes);
           });
}

STANDIN_FEATURE(lineup) {
    onNewRole(createLineup, kLineupSeedOrder);
    onLevelUp(followRoleLevel);
    // The lambda returns by value, so the reply is a copy of the lineup and not a reference into
    // the player's state.
    on(M_Lineup::reqLineupGrids, [](Player& player) { return lineupOf(player); });
    on(M_Lineup::repDisciple, repDisciple);
    on(M_Lineup::repFateDisciple, repFateDisciple);
    on(M_Lineup::replaceEquip, replaceEquip);
    on(M_Lineup::replaceDaoFa, replaceDaoFa);
    on(M_Lineup::replaceRune, replaceRune);
    on(M_Lineup::replaceXinFa, replaceXinFa);
    on(M_Lineup::swapOrder, swapOrder);
    on(M_Lineup::swapXinFa, swapXinFa);
}

}  // namespace cloudstep::standin
