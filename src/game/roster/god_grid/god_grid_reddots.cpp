/*
 * Raises the red dots of the god grids from what the models hold at the moment. godGridRd clears
 * each grid's own dot, lets the quality-step rule and the star-element rule raise them again, and
 * then copies the state of the grid tab to the main screen's button. Both rules run through
 * pageRule, which lights a grid's sub-node, its page button and the grid's own dot together. The
 * free-search dot stands apart and follows the number counts alone.
 */
#include "game/roster/god_grid/god_grid_reddots.h"

#include "game/base/windows/god_grid_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

constexpr int kGridTab = fsTitleRedDotCfg[1];

// Grids count from 1 and the table from 0, so grid 1 reads entry 0. Nothing is checked here:
// pageRule has already dropped numbers outside 1 to kGodGrids.
int gridDot(int grid) {
    return GodGridRedDotCfg[static_cast<std::size_t>(grid - 1)];
}

bool isGridOpen(int grid) {
    return RedDotModel::openVisible(fmt::format("pnlGodGridItem{}", grid), sys_god_grid_info.name);
}

bool holdsGodGridReddots(const GoodsAmount& goods) {
    return model<BagModel>().getGoodsCountById(goods.goodsId) >= goods.amount;
}

// The grid's next step is paid when its first two goods and the step's resource are held.
bool canBreakUp(const GodGridRecord& record) {
    // The row of the step already reached carries the price of the next one. Without such a row
    // the grid cannot rise, so it stays unlit.
    const GodGridBreakRow* row = GodGridModel::getBreakUpConfig(static_cast<int>(record.breakLv));
    if (!row) return false;
    const GoodsAmounts& costs = row->goodsCost[static_cast<std::size_t>(record.idx - 1)];
    // An empty cost list passes this loop unchecked and would leave only the resource to decide,
    // which is why the step rule has pageRule skip such grids first.
    for (std::size_t at = 0; at < std::min<std::size_t>(2, costs.size()); ++at) {
        if (!holdsGodGridReddots(costs[at])) return false;
    }
    return !row->resCost || holdsGodGridReddots(*row->resCost);
}

// Each grid's sub-node of a page button starts again unlit; `lit` says which grids raise theirs.
void pageRule(std::string_view page, std::string_view button, const std::function<bool(const GodGridRecord&)>& lit,
              bool keepWithoutCost = false) {
    RedDotModel& dots = redDots();
    if (!RedDotModel::openVisible(page, sys_god_grid_frame.name)) return;
    const int pageDot = dots.idOf(sys_god_grid_info.name, button);
    // Read before the dot is cleared, so that the event at the end goes out only when the outcome
    // differs. A dot that is cleared and raised again within one pass sends nothing.
    const bool wasLit = dots.isLit(pageDot);
    dots.cleanRedDotId(pageDot);
    const auto& records = model<GodGridModel>().getXianGeItemList();
    for (const GodGridRecord& record : records) {
        const int grid = static_cast<int>(record.idx);
        if (grid < 1 || grid > kGodGrids || !isGridOpen(grid)) continue;
        // With this flag a grid whose step row is missing or names no goods is passed over before
        // its sub-node is restarted, so that node keeps its state.
        if (keepWithoutCost) {
            const GodGridBreakRow* row = GodGridModel::getBreakUpConfig(static_cast<int>(record.breakLv));
            if (!row || row->goodsCost[static_cast<std::size_t>(grid - 1)].empty()) continue;
        }
        const RedDotId key = subDotId(pageDot, grid);
        dots.createStartTable(key, std::nullopt);
        if (!lit(record)) continue;
        dots.retainRedDotId(key);
        dots.retainRedDotId(pageDot);
        // Both page rules raise this same dot, so it must be cleared once before the two of them,
        // as godGridRd does. Clearing it here would wipe what the first rule lit.
        dots.retainRedDotId(gridDot(grid));
    }
    if (wasLit != dots.isLit(pageDot)) dots.sendUpEvent();
}

void godGridBreakupRd() {
    pageRule("imgBtn2", "btnGoto2", canBreakUp, true);
}

// A grid lights when the best star element out of the grids is of a higher quality than its own, or it has none.
void godGridFuyuanRd() {
    const GodGridModel& grids = model<GodGridModel>();
    const Items bag = grids.sortXianyunBag();
    const std::set<ItemId> dressed = grids.getXianyunDressed();
    const BagModel& store = model<BagModel>();
    // The sort puts star elements that are not inlaid first, so an inlaid one at the front means
    // that none is spare.
    const Item* best = bag.empty() || dressed.contains(bag.front()->itemId) ? nullptr : bag.front();
    pageRule("imgBtn3", "btnGoto3", [&](const GodGridRecord& record) {
        if (!best) return false;
        const ItemId inlaid = *record.xianyuan;
        // An item id of zero is an empty place, which any spare star element can fill.
        if (!inlaid) return true;
        const std::optional<GoodsId> own = grids.getXianyuanIdByItemId(inlaid);
        // Equal quality does not light the grid: with 4 inlaid, a spare 4 is ignored and a spare 5
        // counts. An inlaid item whose goods id cannot be found leaves it unlit.
        return own && store.getGoodsQuality(*own) < store.getGoodsQuality(best->goodsId);
    });
}

void godGridRd() {
    RedDotModel& dots = redDots();
    for (const int dot : GodGridRedDotCfg) dots.cleanRedDotId(dot);
    godGridBreakupRd();
    godGridFuyuanRd();
    const int mainDot = dots.idOf(sys_main.name, "btnXingGe");
    const bool wasLit = dots.isLit(mainDot);
    // Comes after both page rules, because it copies the tab's state as they have left it.
    dots.setRedDot(mainDot, dots.isLit(kGridTab));
    if (wasLit != dots.isLit(mainDot)) dots.sendUpEvent();
}

void godGridGetYuan() {
    if (!RedDotModel::openVisible("imageInto", sys_god_grid_main.name)) return;
    RedDotModel& dots = redDots();
    const int dot = dots.idOf(sys_search_xianyuan.name, "btnSearchOne");
    const bool wasLit = dots.isLit(dot);
    const XianyuanSearchRow* row = config<XianyuanSearchRow>().find(1);
    const Amount free =
        row && row->freeNumberId ? model<NumberModel>().getCurCountByType(NumberType(row->freeNumberId)) : 0;
    dots.setRedDot(dot, free > 0);
    if (wasLit != dots.isLit(dot)) dots.sendUpEvent();
}

}  // namespace

void installGodGridRedDots() {
    RedDotRules& rules = redDotRules();
    rules.goods.add({GoodsType::CONSUME, GoodsType::XIANYUAN}, {.name = "godGridRd", .rank = 50}, [] { godGridRd(); });
    rules.startUp.add({.name = "godGridGetYuan", .rank = 420}, [] { godGridGetYuan(); });
    // The handlers ignore what the events carry and work everything out again from the models, so
    // the order in which events arrive does not matter.
    rules.watch([] {
        model<GodGridModel>().EVENT_GOD_GRID_UP.subscribe([](const GodGridUp&) { godGridRd(); });
        model<RoleModel>().EVENT_RES_INFO_CHANGED.subscribe([](const M_Role::SynResInfo&) { godGridRd(); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo&) { godGridGetYuan(); });
    });
}

}  // namespace cloudstep
