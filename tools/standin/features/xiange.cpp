// The god grids: seven records that serve the lineup's grids, fed with materials, stepped up with goods, and
// inlaid with star elements that devour others. An open grid gives the disciple it serves its level's attributes,
// raised by its quality step, and what the step unlocks; a star element adds a chance in battle, no attribute.
#include "standin/features/xiange.h"

#include <algorithm>

#include "game/roster/god_grid/god_grid_model.h"
#include "pb/errors/systemopen.h"
#include "pb/errors/xiange.h"
#include "pb/xiange.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/number.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Holds a player's god grid records and lets the handlers feed, step up, inlay and swap them. A
// record has two separate tracks: level, exp and breakLv, which gainsOf turns into attributes, and
// inlayLv and inlayExp, which devour raises. Requests reach a record through gridOfXiange, which
// checks the index and that the grid is open. Whatever changes the values gainsOf reads from a
// request must call refreshLineup afterwards; inlay and devour touch none of them and do not call
// it.
struct GodGridState {
    std::vector<GodGridRecord> grids;
};

// Fills the records on first use, in idx order, so record idx sits at position idx - 1, which
// gridOfXiange relies on. The vector is not resized after that, so references to two records can
// be held at once, as swap does.
std::vector<GodGridRecord>& gridsOf(Player& player) {
    auto& grids = player.state<GodGridState>().grids;
    if (grids.empty()) {
        for (int idx = 1; idx <= kGodGrids; ++idx) {
            grids.push_back({.idx = idx,
                             .lineupIdx = GridId(idx),
                             .level = 1,
                             .exp = 0,
                             .quality = 1,
                             .breakLv = 0,
                             .inlayLv = 0,
                             .inlayExp = 0});
        }
    }
    return grids;
}

// The range is checked first because both the config lookup and the vector position depend on idx.
GodGridRecord& gridOfXiange(Player& player, std::int64_t idx) {
    require(idx >= 1 && idx <= kGodGrids, SystemError::argument);
    require(isOpen(player, SystemId(GodGridConst::grid(static_cast<int>(idx)).SystemId)), SystemOpenError::sysNotOpen);
    return gridsOf(player)[static_cast<std::size_t>(idx - 1)];
}

// A level counts once the exp gathered goes past what it needs, and the role must be old enough for it.
void riseLevels(Player& player, GodGridRecord& grid) {
    // One feeding can bring several levels. The top-level check must come first, since the body
    // looks up the row of level + 1.
    while (!GodGridModel::isMaxXianGeLevel(static_cast<int>(grid.level))) {
        const Amount need = GodGridModel::getNeedExp(static_cast<int>(grid.level));
        const auto& next = config<GodGridLevelRow>().at(static_cast<int>(grid.level) + 1);
        // Reaching the need exactly is not enough: with a need of 100, 100 exp stays and 101 rises
        // with 1 left. Exp held back by the role's level stays in the record and counts at the
        // next feeding.
        if (grid.exp <= need || next.needlevel > levelOf(player)) break;
        grid.exp -= need;
        ++grid.level;
    }
}

bool isGridOpen(Player& player, const GodGridRecord& grid) {
    return isOpen(player, SystemId(GodGridConst::grid(static_cast<int>(grid.idx)).SystemId));
}

// Sums what the records serving this lineup grid give. Matching is by lineupIdx, not idx, so
// swapped records give their attributes to their new places; closed grids give nothing.
AttrSums gainsOf(Player& player, const LineupGrid& served) {
    AttrSums gains;
    for (const GodGridRecord& grid : gridsOf(player)) {
        if (grid.lineupIdx != served.idx || !isGridOpen(player, grid)) continue;
        const GodGridBreakRow* step = GodGridModel::getBreakUpConfig(static_cast<int>(grid.breakLv));
        // The raise is in ten-thousandths: an attribute of 200 with a raise of 1500 gives 200 *
        // 11500 / 10000 = 230. Multiplying before dividing keeps the fraction from being lost
        // early.
        const std::int64_t raise = step ? step->addLvAttrs : 0;
        const int level = std::clamp(static_cast<int>(grid.level), 1, GodGridModel::topLevel());
        for (const AttrPair& attr : GodGridModel::getTupoAttrs(level, grid.quality)) {
            gains[attr.attrType] += attr.attrValue * (10000 + raise) / 10000;
        }
        // The step's unlocked attributes are added as they are, without the raise.
        if (step) addAttrs(gains, step->unlockAddAttrs);
    }
    return gains;
}

// Checks the whole list before spending, so one wrong material or a count of zero refuses the
// request with nothing taken.
GodGridRecord levelUpXiange(Player& player, const M_XianGe::LevelUpRequest& request) {
    GodGridRecord& grid = gridOfXiange(player, request.idx);
    require(!GodGridModel::isMaxXianGeLevel(static_cast<int>(grid.level)), XianGeError::maxInlayLevel);
    const std::vector<GoodsId> materials = GodGridModel::expGoods();
    GoodsAmounts cost;
    Amount exp = 0;
    for (const Goods& goods : request.goodsList) {
        require(goods.count > 0 && std::ranges::count(materials, goods.goodsId) > 0, SystemError::argument);
        cost.push_back({goods.goodsId, goods.count});
        // A material's param1 is its exp per piece: 3 pieces at 50 give 150.
        exp += goods.count * config<GoodsRow>().at(goods.goodsId).param1;
    }
    require(!cost.empty(), SystemError::argument);
    // Merged so that a material listed twice is charged as one total.
    spend(player, mergeGoods(cost));
    grid.exp += exp;
    riseLevels(player, grid);
    refreshLineup(player);
    return grid;
}

GodGridRecord breakUp(Player& player, const M_XianGe::GridRequest& request) {
    GodGridRecord& grid = gridOfXiange(player, request.idx);
    // The row of the present breakLv holds the price of leaving it, while the next row shows
    // whether a further step exists and what quality it brings.
    const GodGridBreakRow& step = config<GodGridBreakRow>().at(static_cast<int>(grid.breakLv));
    const GodGridBreakRow* next = GodGridModel::getBreakUpConfig(static_cast<int>(grid.breakLv) + 1);
    require(next, XianGeError::maxInlayLevel);
    // Each grid has its own price within the step's row, found by idx.
    GoodsAmounts cost = step.goodsCost[static_cast<std::size_t>(grid.idx - 1)];
    if (step.resCost) cost.push_back(*step.resCost);
    spend(player, mergeGoods(cost));
    ++grid.breakLv;
    // Many steps may leave the quality alone; it changes when the new row names one.
    if (next->qualityChange) grid.quality = *next->qualityChange;
    refreshLineup(player);
    return grid;
}

// Looks through all the player's grids, so an element in one grid can be neither inlaid in another
// nor devoured.
bool isInlaid(Player& player, ItemId itemId) {
    const auto& grids = gridsOf(player);
    return std::ranges::any_of(grids, [&](const GodGridRecord& grid) { return *grid.xianyuan == itemId; });
}

// Fetches the player's item and refuses one whose goods id has no XianyuanRow, so other items
// cannot be inlaid or eaten.
Item& starElementOf(Player& player, ItemId itemId) {
    Item& item = itemOf(player, itemId);
    require(config<XianyuanRow>().has(item.goodsId), SystemError::argument);
    return item;
}

GodGridRecord inlay(Player& player, const M_XianGe::ItemsRequest& request) {
    GodGridRecord& grid = gridOfXiange(player, request.idx);
    require(request.itemList.size() == 1, SystemError::argument);
    const ItemId chosen = request.itemList.front();
    starElementOf(player, chosen);
    require(!isInlaid(player, chosen), SystemError::illegalOperation);
    // Replaces any element already there. inlayLv and inlayExp belong to the grid, so they stay
    // when the element changes.
    grid.xianyuan = chosen;
    return grid;
}

// Feeds star elements to the grid's inlaid one. The grid needs an element of its own, and a
// needexp of zero or less marks the top inlay level.
GodGridRecord devour(Player& player, const M_XianGe::ItemsRequest& request) {
    GodGridRecord& grid = gridOfXiange(player, request.idx);
    require(grid.xianyuan.has() && *grid.xianyuan, SystemError::illegalOperation);
    require(!request.itemList.empty(), SystemError::argument);
    require(config<GodGridFuyuanRow>().at(static_cast<int>(grid.inlayLv)).needexp > 0, XianGeError::maxInlayLevel);
    Amount exp = 0;
    for (const ItemId& eaten : request.itemList) {
        require(eaten != *grid.xianyuan && !isInlaid(player, eaten), SystemError::illegalOperation);
        exp += config<GoodsRow>().at(starElementOf(player, eaten).goodsId).initialExp;
    }
    if (const auto& price = config<GodGridShiyuanRow>().at(static_cast<int>(grid.inlayLv)).needResource) {
        // The price is per point of exp: with an amount of 2, elements worth 30 exp cost 60. It
        // uses the inlay level held before the rise, even if several levels are gained.
        spend(player, {{price->goodsId, price->amount * exp}});
    }
    for (const ItemId& eaten : request.itemList) takeItem(player, eaten);
    grid.inlayExp += exp;
    // Here reaching the need is enough, unlike riseLevels: 40 exp against a need of 40 rises and
    // leaves 0. A need of zero ends the loop at the top level, and exp left over stays.
    for (Amount need;
         (need = GodGridModel::getGodFuYuanExp(static_cast<int>(grid.inlayLv))) > 0 && grid.inlayExp >= need;) {
        grid.inlayExp -= need;
        ++grid.inlayLv;
    }
    return grid;
}

M_XianGe::SearchReply searchXiange(Player& player, std::int64_t kind) {
    require(kind == 1 || kind == 2, SystemError::argument);
    requireOpen(player, "imageInto", "sys_god_grid_main");
    const XianyuanSearchRow& free = config<XianyuanSearchRow>().at(1);
    // The free try serves kind 1 alone; kind 2 is paid for even when a free one is left.
    if (kind == 1 && free.freeNumberId && triesLeft(player, NumberType(free.freeNumberId)) > 0) {
        useTries(player, NumberType(free.freeNumberId));
    } else {
        spend(player, {config<XianyuanSearchRow>().at(static_cast<int>(kind)).oneCost});
    }
    M_XianGe::SearchReply reply;
    std::vector<GoodsId> kinds;
    for (const XianyuanRow& row : config<XianyuanRow>()) kinds.push_back(row.id);
    // Kind 1 finds one element and kind 2 finds ten. The list of kinds is not reduced, so the same
    // element can come up more than once.
    for (int found = 0; found < (kind == 1 ? 1 : 10); ++found)
        reply.list.push_back(grantItem(player, rng().pick(kinds)).goodsId);
    return reply;
}

void swap(Player& player, const M_XianGe::SwapRequest& request) {
    GodGridRecord& from = gridOfXiange(player, request.srcIdx);
    GodGridRecord& to = gridOfXiange(player, request.dstIdx);
    require(request.srcIdx != request.dstIdx, SystemError::argument);
    // The records stay in their positions and trade the lineup grids they serve. After swapping 1
    // and 3, record 1 serves lineup grid 3 with its own level, steps and element.
    std::swap(from.lineupIdx, to.lineupIdx);
    refreshLineup(player);
}

// A long-time player has raised the first grids and holds materials and star elements to go on with.
void seedVeteranXiange(Player& player) {
    auto& grids = gridsOf(player);
    constexpr std::array<int, kGodGrids> levels{28, 16, 9, 4, 1, 1, 1};
    constexpr std::array<int, kGodGrids> steps{7, 4, 2, 1, 0, 0, 0};
    for (std::size_t at = 0; at < grids.size(); ++at) {
        grids[at].level = levels[at];
        grids[at].exp = levels[at] * 7;
        grids[at].breakLv = steps[at];
        // Whole-number division: 7 steps give quality 3, 4 steps give 2, and 2 or fewer give 1.
        grids[at].quality = 1 + steps[at] / 3;
    }
    grant(player, {{GoodsId(119101), 60},
                   {GoodsId(119102), 25},
                   {GoodsId(119103), 8},
                   {GoodsId(119104), 2},
                   {GoodsId(112022), 12},
                   {ResType::HMZHIQI, 2400}});
    for (int goods : {119201, 119203, 119204, 119205, 119206, 119202}) grantItem(player, GoodsId(goods));
    // Read after the grants above, so the bag has elements in it when front() is taken for the
    // first grid.
    const std::vector<Item*> elements = itemsIn(player, BagType::GOD_GRID);
    grids[0].xianyuan = elements.front()->itemId;
    grids[0].inlayLv = 3;
    grids[0].inlayExp = 40;
}

}  // namespace

// Replaces the whole record with the same idx, including the lineup grid it serves, without the
// open check or any price. An idx that matches none changes no record.
void setGodGrid(Player& player, const M_XianGe::XianGe& grid) {
    for (GodGridRecord& held : gridsOf(player)) {
        if (held.idx == grid.idx) held = grid;
    }
    refreshLineup(player);
}

STANDIN_FEATURE(xiange) {
    onVeteran(seedVeteranXiange);
    // Registers gainsOf as the source of the attributes that the grids add to the lineup.
    onGridGains(gainsOf);
    on(M_XianGe::reqXianGeList, [](Player& player) { return M_XianGe::XianGeList{.list = gridsOf(player)}; });
    on(M_XianGe::levelUp, levelUpXiange);
    on(M_XianGe::breakUp, breakUp);
    on(M_XianGe::shiyuan, devour);
    on(M_XianGe::inlay, inlay);
    on(M_XianGe::search, searchXiange);
    on(M_XianGe::swapLineueDisc, swap);
}

}  // namespace cloudstep::standin
