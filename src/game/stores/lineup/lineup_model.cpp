/*
 * Holds the lineup record, applies server replies and pushes to it, and answers questions about
 * disciples, fates, xinfa and open places from it. Changes come in by grid id, while screens ask
 * by place, which is the position in the sorted grid list; placeOf turns one into the other.
 * Sorting therefore changes what a place means but not what a grid id means. Setters write the
 * record first and fire afterwards, so that listeners read the new state. Questions about quality
 * or goods go through the bag, those about opening through the role's level.
 */
#include "game/stores/lineup/lineup_model.h"

#include <algorithm>

#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/lineup_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

constexpr int kHighQuality = 5;

// Numbers count from 1 and indexOf turns them into list indexes. Lookups pass a "none" straight in
// and count on it falling outside the list, which gives null.
template <class List, class Number>
auto* elementAt(List& list, Number number) {
    return indexOf(number) < list.size() ? &list[indexOf(number)] : nullptr;
}

GoodsId goodsOfLineupModel(ItemId itemId) {
    return model<BagModel>().getDiscipleGoodsIdByItemId(itemId);
}

// Pushed values replace stored ones and are not added to them. Stored {1: 100, 2: 50} with pushed
// {2: 70, 3: 10} becomes {1: 100, 2: 70, 3: 10}.
void mergeAttrs(std::vector<Attr>& stored, const std::vector<Attr>& pushed) {
    for (const Attr& attr : pushed) {
        const auto same = std::find_if(stored.begin(), stored.end(),
                                       [&](const Attr& other) { return other.attrType == attr.attrType; });
        if (same == stored.end()) {
            stored.push_back(attr);
        } else {
            same->attrValue = attr.attrValue;
        }
    }
}

}  // namespace

LineupModel::LineupModel() = default;
LineupModel::~LineupModel() = default;

void LineupModel::setLst(const M_Lineup::Lineup& record) {
    _record = record;
    sortGrids();
}

void LineupModel::setEmbtlOrder(const M_Lineup::Order& reply) {
    if (!reply.embtlOrder.has()) return;
    _record.embtlOrder = reply.embtlOrder;
    sortGrids();
}

// The grids are not sorted here, so places keep their meaning until setLst or setEmbtlOrder next
// runs, while positionOf already answers by the new order.
void LineupModel::setChangeEmbtlOrder(const M_Lineup::Order& reply) {
    if (!reply.embtlOrder.has()) return;
    _record.embtlOrder = reply.embtlOrder;
    EVENT_SWAP_ORDER.fire();
}

// Listeners get the request, as the reply carries just the order and not which xinfa was asked
// for.
void LineupModel::setUpReplaceXinFa(const M_Lineup::Order& reply, const M_Lineup::XinFaRequest& request) {
    if (!reply.embtlOrder.has()) return;
    _record.embtlOrder = reply.embtlOrder;
    EVENT_CHANGE_XINFA.fire(request);
}

// Fires nothing: whoever calls this has to refresh what depends on the order.
void LineupModel::setSwappedXinFa(const M_Lineup::Order& reply) {
    if (reply.embtlOrder.has()) _record.embtlOrder = reply.embtlOrder;
}

// The leader's key of -1 puts it ahead of every battle position. The sort is stable, so grids with
// equal keys stay as they were. It moves the grids themselves, which leaves earlier pointers to
// them showing other disciples.
void LineupModel::sortGrids() {
    const auto key = [this](const LineupGrid& grid) {
        return grid.idx == LineupConst::kLeaderGrid ? -1 : positionOf(grid.idx).value();
    };
    std::stable_sort(_record.gridList.begin(), _record.gridList.end(),
                     [&](const LineupGrid& a, const LineupGrid& b) { return key(a) < key(b); });
    EVENT_UPDATE_EMBTL_ORDER.fire();
}

// Overwrites the disciple in the grid and nothing else: gear, attributes and fates stay with the
// grid. The event fires even when the id matches no grid.
void LineupModel::changePlayer(const M_Lineup::PlaceRequest& change) {
    if (LineupGrid* grid = editableGrid(change.idx)) grid->discItemId = change.itemId;
    EVENT_UPDATE_EMBTL_ORDER.fire();
}

void LineupModel::changeEquip(const M_Lineup::WearRequest& change) {
    changeSlot(&LineupGrid::equips, change);
}

void LineupModel::changeDaoFa(const M_Lineup::WearRequest& change) {
    changeSlot(&LineupGrid::daofas, change);
}

void LineupModel::changeRunes(const M_Lineup::WearRequest& change) {
    changeSlot(&LineupGrid::runes, change);
}

// Shared by the three kinds of gear, with `slots` choosing the list. The list may be shorter than
// the slot asked for and is then grown, never cut: with 2 pieces and equipIdx 4 it becomes 4 long,
// slot 3 stays none and slot 4 takes the item. A none itemId empties the slot. Another grid that
// wears the same item is left alone, so clearing that takes a call of its own.
void LineupModel::changeSlot(Slots slots, const M_Lineup::WearRequest& change) {
    LineupGrid* grid = editableGrid(change.idx);
    if (grid && change.equipIdx >= 1) {
        std::vector<ItemId>& worn = grid->*slots;
        worn.resize(std::max<size_t>(worn.size(), change.equipIdx));
        worn[change.equipIdx - 1] = change.itemId;
    }
    EVENT_UPDATE_LINEUP.fire();
}

void LineupModel::setFateUpDa(const M_Lineup::FateRequest& change) {
    // The server's list can be shorter than the number of slots; without this, a disciple put into
    // a later slot would be lost.
    _record.fateLineupList.resize(LineupConst::kFateSlotCount);
    if (ItemId* slot = elementAt(_record.fateLineupList, *change.idx)) *slot = change.itemId;
    EVENT_CHANGE_YUANFEN.fire();
}

// Takes a place and not a grid id, so it must be called with a place from the present sorting.
void LineupModel::onGridOpen(LineupPlace place) {
    if (LineupGrid* grid = elementAt(_record.gridList, place)) grid->open = true;
    EVENT_UPDATE_LINEUP.fire();
}

// A push may be partial: attributes it does not name keep their values, and fightPoint is
// overwritten only when it was sent.
void LineupModel::onSynAttrs(const M_Lineup::GridPush& push) {
    if (!push.gridList.has()) return;
    for (const LineupGrid& pushed : push.gridList) {
        LineupGrid* grid = editableGrid(pushed.idx);
        if (!grid) continue;
        mergeAttrs(grid->attrList, pushed.attrList);
        if (pushed.fightPoint.has()) grid->fightPoint = pushed.fightPoint;
    }
    EVENT_UPDATE_LINEUP.fire();
}

// Unlike the attributes, the fates are replaced as a whole, so an empty pushed list clears them.
// No event is fired.
void LineupModel::onSynData(const M_Lineup::GridPush& push) {
    for (const LineupGrid& pushed : push.gridList) {
        if (LineupGrid* grid = editableGrid(pushed.idx)) grid->fateList = pushed.fateList;
    }
}

LineupGrid* LineupModel::editableGrid(GridId gridId) {
    return elementAt(_record.gridList, placeOf(gridId));
}

const LineupGrid* LineupModel::gridAt(LineupPlace place) const {
    return elementAt(grids(), place);
}

// Null both for a place without a grid and for a grid without a disciple, which spares callers the
// second check.
const LineupGrid* LineupModel::filledAt(LineupPlace place) const {
    const LineupGrid* grid = gridAt(place);
    return grid && *grid->discItemId ? grid : nullptr;
}

const LineupGrid* LineupModel::getDiscipleDataFormIndex(GridId gridId) const {
    return gridAt(placeOf(gridId));
}

const LineupGrid* LineupModel::getDiscipleDataFormItemId(ItemId itemId) const {
    const auto found = getDiscipleIndexFormItemId(itemId);
    return found ? gridAt(found->place) : nullptr;
}

LineupPlace LineupModel::placeOf(GridId gridId) const {
    for (size_t index = 0; index < grids().size(); ++index) {
        if (grids()[index].idx == gridId) return numberAt<LineupPlace>(index);
    }
    return {};
}

BattlePosition LineupModel::positionOf(GridId gridId) const {
    for (size_t index = 0; index < order().size(); ++index) {
        if (order()[index].idx == gridId) return numberAt<BattlePosition>(index);
    }
    return {};
}

// Empty grids are skipped before comparing, so a none id is never found. With grids A, empty, B,
// looking for B gives place 3 and amongFilled 2.
std::optional<DisciplePlace> LineupModel::getDiscipleIndexFormItemId(ItemId itemId) const {
    int filled = 0;
    for (size_t index = 0; index < grids().size(); ++index) {
        const ItemId standing = grids()[index].discItemId;
        if (!standing) continue;
        ++filled;
        if (standing == itemId) return DisciplePlace{numberAt<LineupPlace>(index), filled};
    }
    return std::nullopt;
}

bool LineupModel::getDiscipleIsYuanFormItemId(ItemId itemId) const {
    const LineupGrid* aid = filledAt(LineupConst::kAidPlace);
    return aid && aid->discItemId == itemId;
}

ItemId LineupModel::getLeaderItemId() const {
    const LineupGrid* grid = getDiscipleDataFormIndex(LineupConst::kLeaderGrid);
    return grid ? *grid->discItemId : ItemId{};
}

// The result points into `grids`, so that list must outlive it and stay unchanged.
Grids LineupModel::getGridlist(const std::vector<LineupGrid>& grids) {
    Grids filled;
    for (const LineupGrid& grid : grids) {
        if (*grid.discItemId) filled.push_back(&grid);
    }
    return filled;
}

// Disciples whose data the bag lacks are dropped too, as their quality can't be told.
Grids LineupModel::getDiscipleByQuality(int quality) const {
    Grids found = getDiscipleList();
    std::erase_if(found, [&](const LineupGrid* grid) {
        const DiscipleData* disciple = model<BagModel>().getDiscipleDataByItemId(grid->discItemId);
        return grid->idx == LineupConst::kLeaderGrid || !disciple || disciple->quality < quality;
    });
    return found;
}

Grids LineupModel::getYuanFenList() const {
    Grids found = getDiscipleList();
    std::erase_if(found, [](const LineupGrid* grid) { return grid->fateList.empty(); });
    return found;
}

// The disciple itself doesn't count as its own partner, but the list returned includes everyone
// the row names.
std::vector<GoodsId> LineupModel::getCombines(GoodsId goodsId) const {
    const std::vector<GoodsId> members = getCombineTips(goodsId);
    for (const GoodsId member : members) {
        if (member != goodsId && isDiscipleBattleByGoodsId(member)) return members;
    }
    return {};
}

std::vector<GoodsId> LineupModel::getCombineTips(GoodsId goodsId) {
    const DiscipleAttrRow* row = getDiscipleAttrConf(goodsId);
    return row ? row->combineDisciple : std::vector<GoodsId>{};
}

GodGridImage LineupModel::getNowGodGridImage(LineupPlace place) const {
    const LineupGrid* grid = gridAt(place);
    return grid && _godGridOf ? _godGridOf(grid->idx) : GodGridImage{};
}

ItemId LineupModel::getFateDataFormIndex(FateSlot slot) const {
    const ItemId* itemId = elementAt(_record.fateLineupList, slot);
    return itemId ? *itemId : ItemId{};
}

FateSlot LineupModel::fateSlotOf(ItemId itemId) const {
    const std::vector<ItemId>& slots = _record.fateLineupList;
    const auto found = std::find(slots.begin(), slots.end(), itemId);
    // Empty fate slots hold a none id, which the search would match; testing itemId keeps "none"
    // from being reported as standing in a slot.
    return itemId && found != slots.end() ? numberAt<FateSlot>(found - slots.begin()) : FateSlot{};
}

bool LineupModel::isDiscipleBattle(ItemId itemId) const {
    return getDiscipleDataFormItemId(itemId) || isYuanFenDisciple(itemId);
}

// Looks at the grids only, while isDiscipleBattle also accepts the fate slots. The test of goodsId
// keeps zero from matching a grid whose goods id comes out as zero.
bool LineupModel::isDiscipleBattleByGoodsId(GoodsId goodsId) const {
    return goodsId && std::any_of(grids().begin(), grids().end(), [&](const LineupGrid& grid) {
               return goodsOfLineupModel(grid.discItemId) == goodsId;
           });
}

std::set<GoodsId> LineupModel::fateGoodsIds() const {
    std::set<GoodsId> goodsIds;
    for (const ItemId itemId : _record.fateLineupList) {
        if (const GoodsId goodsId = goodsOfLineupModel(itemId)) goodsIds.insert(goodsId);
    }
    return goodsIds;
}

bool LineupModel::IsActivityYuanFen(ItemId itemId, int fateId) const {
    const LineupGrid* grid = getDiscipleDataFormItemId(itemId);
    return grid && std::count(grid->fateList.begin(), grid->fateList.end(), fateId) > 0;
}

std::vector<int> LineupModel::getActivityFateList(ItemId itemId) const {
    const LineupGrid* grid = getDiscipleDataFormItemId(itemId);
    return grid ? std::vector<int>(grid->fateList.begin(), grid->fateList.end()) : std::vector<int>{};
}

// The running xinfa is kept in the battle order and not in the grid, hence the way through
// positionOf. A grid that the order lacks gives 0.
int LineupModel::xinfaTypeOf(GridId gridId) const {
    const M_Lineup::OrderEntry* entry = elementAt(order(), positionOf(gridId));
    return entry ? static_cast<int>(entry->xinfaType) : 0;
}

int LineupModel::getDressXinFa(LineupPlace place) const {
    const LineupGrid* grid = gridAt(place);
    return grid ? xinfaTypeOf(grid->idx) : 0;
}

// Comes out in battle order, not in grid order. The itemId may be none when a xinfa runs in an
// empty grid.
std::vector<RunningXinFa> LineupModel::getRunXinfaList() const {
    std::vector<RunningXinFa> running;
    for (const M_Lineup::OrderEntry& entry : order()) {
        const LineupGrid* grid = getDiscipleDataFormIndex(entry.idx);
        if (entry.xinfaType == 0 || !grid) continue;
        running.push_back({entry.idx, static_cast<int>(entry.xinfaType), grid->discItemId});
    }
    return running;
}

// No value means the place has no entry in PosOpenId; false means that it has one but its level is
// unknown or above the player's. Reaching the level exactly opens it.
std::optional<bool> LineupModel::isPosOpen(LineupPlace place, std::string_view button) const {
    if (!elementAt(LineupConst::PosOpenId, place)) return std::nullopt;
    const std::optional<int> level = getPosOpenLv(place, button);
    return level && *level <= model<RoleModel>().getLv();
}

// Place 3 without a named button asks for "imgRW3".
std::optional<int> LineupModel::getPosOpenLv(LineupPlace place, std::string_view button) const {
    if (!elementAt(LineupConst::PosOpenId, place)) return std::nullopt;
    const std::string ownButton = "imgRW" + std::to_string(place.value());
    return OpenModel::getSystemOpenLv(systemOf(button.empty() ? ownButton : button, sys_lineup));
}

bool LineupModel::isBattleFull() const {
    int open = 0;
    int filled = 0;
    // Stops short of the aid's place, so the aid counts neither as open nor as filled. With 5
    // places open and 4 disciples placed, the answer is false.
    for (size_t index = 0; index < std::min(grids().size(), indexOf(LineupConst::kAidPlace)); ++index) {
        const auto place = numberAt<LineupPlace>(index);
        if (*isPosOpen(place)) ++open;
        if (filledAt(place)) ++filled;
    }
    return open <= filled;
}

// The aid's grid counts only once its place has opened.
size_t LineupModel::countedGrids() const {
    return LineupConst::kGridCount - (*isPosOpen(LineupConst::kAidPlace) ? 0 : 1);
}

bool LineupModel::isLineupFull() const {
    return getDiscipleList().size() >= countedGrids();
}

bool LineupModel::isEquipFull() const {
    return areSlotsFull(&LineupGrid::equips, LineupConst::kEquipSlotCount);
}

bool LineupModel::isDaoFaFull() const {
    return areSlotsFull(&LineupGrid::daofas, LineupConst::kDaofaSlotCount);
}

bool LineupModel::isRunesFull() const {
    return areSlotsFull(&LineupGrid::runes, LineupConst::kRuneSlotCount);
}

bool LineupModel::areSlotsFull(Slots slots, size_t count) const {
    const size_t counted = countedGrids();
    // Must come before the range below, which would otherwise run past the end of a short list.
    if (grids().size() < counted) return false;
    // Taking the first `counted` grids leaves out a closed aid only because sorting keeps the aid
    // last. Each grid needs at least `count` slots with no none among them, so one bare grid makes
    // the answer false.
    return std::all_of(grids().begin(), grids().begin() + counted, [&](const LineupGrid& grid) {
        const std::vector<ItemId>& worn = grid.*slots;
        return worn.size() >= count && std::count(worn.begin(), worn.end(), ItemId{}) == 0;
    });
}

bool LineupModel::isLineupHighQualityFull() const {
    const size_t counted = countedGrids();
    // Index 0 is the leader, whose quality is not judged. Empty grids pass as well, so true does
    // not mean that the lineup is full.
    for (size_t index = 1; index < counted; ++index) {
        const LineupGrid* grid = filledAt(numberAt<LineupPlace>(index));
        if (grid && model<BagModel>().getGoodsQuality(goodsOfLineupModel(grid->discItemId)) < kHighQuality)
            return false;
    }
    return true;
}

}  // namespace cloudstep
