/*
 * Keeps the red dots of the lineup screens. Every refresh runs through lineupRd, which recreates
 * the nodes, tests each place, the fate slots, the side buttons and the breakthroughs, and lights
 * what applies. Listeners are told only at the end, so the nodes must come first and the event
 * last. The refresh runs from the red dot rules and from the lineup's own events.
 */
#include "game/roster/lineup/lineup_reddots.h"

#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_growth.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// Seven places and, as the eighth, the fate page.
constexpr int kPositionDots = 8;

using Candidates = std::array<Items, RedDotIdCfg::Lineup_Equip.size()>;

int exclusiveDot() {
    return redDots().idOf(sys_lineup, "pnlZS");
}

void rebuildNodes() {
    RedDotModel& dots = redDots();
    dots.createStartTable(RedDotIdCfg::Lineup);
    for (int place = 1; place <= kPositionDots; ++place) dots.createStartTable(positionRedDot(place));
    // The loop walks every number between the first daofa dot and the last fate dot, so those ids
    // must stay one unbroken run.
    for (int id = RedDotIdCfg::Lineup_Daofa1; id <= RedDotIdCfg::Lineup_YF.back(); ++id) dots.createStartTable(id);
    for (const int id : RedDotIdCfg::Lineup_Runes) dots.createStartTable(id);
    // With text ids these two climb to no parent; only their sub-nodes reach the places.
    dots.createStartTable(std::to_string(exclusiveDot()));
    dots.createStartTable(std::to_string(RedDotIdCfg::Lineup_Xinfa));
}

// Lights the dot itself and its sub-node for the place. The sub-node hangs under the place's own
// dot, so for place 3 the light also belongs to 2103.
void lightAt(int id, LineupPlace place) {
    redDots().retainRedDotId(id);
    redDots().node(id).makePosition(place.value(), positionRedDot(place.value())).retain();
}

void exclusiveRd(LineupPlace place) {
    if (!RedDotModel::openVisible("btnZhuanShu", sys_exclusive_equip)) return;
    bool any = false;
    for (const auto& [work, button] : {std::pair(ForgeWork::quench, "btnCL"), std::pair(ForgeWork::recast, "btnCZ")}) {
        // The sub-node is made before the test, so it exists for the place even when the work is
        // not possible.
        RedDot& dot = redDots().node(redDots().idOf(pop_exclusive_details, button)).makePosition(place.value());
        if (!model<LineupModel>().isEquipCZ(place, work)) continue;
        dot.retain();
        any = true;
    }
    // Lit at most once for a place, even if both quenching and recasting are possible.
    if (any) lightAt(exclusiveDot(), place);
}

// Lights every gear dot of one filled place. The unworn equipment is passed in by slot, with slot
// 1 at index 0.
void gearRd(LineupPlace place, const Candidates& unworn) {
    const LineupModel& lineup = model<LineupModel>();
    for (const int slot : {1, 2}) {
        // A better daofa is not enough: the slot's panel must also be open and visible.
        if (lineup.isEquipDaofa(place, slot) &&
            RedDotModel::openVisible(fmt::format("pnlWG{}", slot), sys_daofa_change)) {
            lightAt(slot == 1 ? RedDotIdCfg::Lineup_Daofa1 : RedDotIdCfg::Lineup_Daofa2, place);
        }
    }
    for (int slot = 1; slot <= std::ssize(unworn); ++slot) {
        if (lineup.isEquipClothes(place, slot, unworn[slot - 1])) lightAt(RedDotIdCfg::Lineup_Equip[slot - 1], place);
    }
    if (lineup.isEquipXinfa(place)) lightAt(RedDotIdCfg::Lineup_Xinfa, place);
    for (int slot = 1; slot <= std::ssize(RedDotIdCfg::Lineup_Runes); ++slot) {
        if (lineup.isEquipRunes(place, slot)) lightAt(RedDotIdCfg::Lineup_Runes[slot - 1], place);
    }
    exclusiveRd(place);
}

void sideButtonsRd() {
    RedDotModel& dots = redDots();
    // Raised again so that the rebuilt ancestors count it.
    const int carried = dots.idOf(sys_lineup, "btnR5");
    dots.setRedDot(carried, dots.isLit(carried));
    if (RedDotModel::openVisible("btnTongJian", "sys_martial_arts_cheats")) {
        // The button repeats the state of its counterpart on the main screen, so that dot must be
        // up to date by now.
        dots.setRedDot(dots.idOf(sys_lineup, "btnR2"), dots.isLit(dots.idOf(sys_main, "btnTongJian")));
    }
}

void emptyPlacesRd() {
    const LineupModel& lineup = model<LineupModel>();
    const SortedDisciples sorted = model<DiscipleModel>().getDiscipleSortList();
    const auto couldJoin = [&](const Item* disciple) {
        return !lineup.isDiscipleBattle(disciple->itemId) && !lineup.isDiscipleBattleByGoodsId(disciple->goodsId);
    };
    // The first lineupYFLen entries of the sorted list are skipped. If none of the others could
    // join, by item or by kind, no empty place is lit.
    if (std::none_of(sorted.list.begin() + sorted.lineupYFLen, sorted.list.end(), couldJoin)) return;
    for (size_t index = 0; index < lineup.grids().size(); ++index) {
        const auto place = numberAt<LineupPlace>(index);
        // An empty place lights only if it is known to be open; an unknown state counts as closed.
        if (!*lineup.grids()[index].discItemId && lineup.isPosOpen(place).value_or(false)) {
            redDots().retainRedDotId(positionRedDot(place.value()));
        }
    }
}

// The costs stand in the row of the current break level, and the row after it must exist too, so
// the highest level never lights. At break level 2, row 2 sets the level and goods needed, and row
// 3 only proves that there is a next step.
bool canBreakThrough(const Item& disciple) {
    const BagModel& bag = model<BagModel>();
    const DiscipleData& data = disciple.discipleData;
    const BreakRow* row = DiscipleModel::breakRow(disciple, data.breakLv);
    if (!row || row->goodsCost.empty() || !DiscipleModel::breakRow(disciple, data.breakLv + 1)) return false;
    const auto lacking = [&](const GoodsAmount& cost) { return bag.getGoodsCountById(cost.goodsId) < cost.amount; };
    if (data.level < row->needLv || std::any_of(row->goodsCost.begin(), row->goodsCost.end(), lacking)) return false;
    // Copies of a disciple are a separate cost, counted through freshCopies. Only the first entry
    // is looked at, and no entry means no copies are needed.
    return row->newDisciple.empty() || freshCopies(row->newDisciple.front().goodsId) >= row->newDisciple.front().amount;
}

// Unlike the gear dots, these sub-nodes are made without a parent, so they do not light the
// place's own dot through it. Every grid is visited, and empty ones drop out for want of a bag
// record.
void lineupProgress() {
    RedDot& progress = redDots().createStartTable(RedDotIdCfg::PROGRESS);
    const std::vector<LineupGrid>& grids = model<LineupModel>().grids();
    for (size_t index = 0; index < grids.size(); ++index) {
        const Item* disciple = model<BagModel>().getGoodsInfoByItemId(grids[index].discItemId);
        if (!disciple || !canBreakThrough(*disciple)) continue;
        const int place = numberAt<LineupPlace>(index).value();
        log4red.info("{}弟子可突破！", place);
        progress.makePosition(place).retain();
    }
}

void watchLineup() {
    LineupModel& lineup = model<LineupModel>();
    // Changes of xinfa, fates or stationed copies ask the red dot controller for a reset, while
    // changes of the order or the lineup refresh these dots directly.
    const auto resetLineup = [] { ctrl<RedDotCtrl>().requestReset({}, true); };
    lineup.EVENT_CHANGE_XINFA.subscribe(resetLineup);
    lineup.EVENT_CHANGE_YUANFEN.subscribe(resetLineup);
    lineup.EVENT_UPDATE_EMBTL_ORDER.subscribe([] { lineupRd(); });
    lineup.EVENT_UPDATE_LINEUP.subscribe([] { lineupRd(); });
    // A copy that a building takes or lets go is one that a breakthrough can no longer or can again spend.
    service<StationedCopies>().EVENT_UPDATA_DISPATCH.subscribe(resetLineup);
}

}  // namespace

void lineupRd() {
    const LineupModel& lineup = model<LineupModel>();
    rebuildNodes();
    Candidates unworn;
    // Gathered once for the whole refresh, since every place is compared with the same lists.
    for (int slot = 1; slot <= std::ssize(unworn); ++slot) unworn[slot - 1] = EquipModel::getEquipsByPos(slot, true);
    // Stops at the first empty grid: with grids 1 to 3 filled and 4 empty, places 1 to 3 are
    // tested. A disciple behind a gap would get no gear dots, so the grids must be filled from the
    // front.
    for (size_t index = 0; index < lineup.grids().size() && *lineup.grids()[index].discItemId; ++index) {
        gearRd(numberAt<LineupPlace>(index), unworn);
    }
    for (size_t index = 0; index < RedDotIdCfg::Lineup_YF.size(); ++index) {
        if (lineup.isYuanFenRegister(numberAt<FateSlot>(index)))
            redDots().retainRedDotId(RedDotIdCfg::Lineup_YF[index]);
    }
    sideButtonsRd();
    emptyPlacesRd();
    lineupProgress();
    redDots().sendUpEvent();
}

// The same refresh is entered in three rule lists, with a rank of its own in each. The event
// subscriptions are left to the watch rule.
void installLineupRedDots() {
    redDotRules().startUp.add({.name = "lineupRd", .rank = 90}, [] { lineupRd(); });
    redDotRules().reset.add({.name = "lineupRd", .rank = 20}, [] { lineupRd(); });
    redDotRules().lineupReset.add({.name = "lineupRd", .rank = 10}, [] { lineupRd(); });
    redDotRules().watch([] { watchLineup(); });
}

}  // namespace cloudstep
