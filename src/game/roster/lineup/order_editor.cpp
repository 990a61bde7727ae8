/*
 * Shows the battle order as two draggable lists, disciples and their xinfa, and turns drops into
 * requests to LineupCtrl. A list is built when its tab is first shown, and reload() refills it
 * from the model. Drops are worked out in row numbers but sent as battle positions; positionOf(),
 * rowsOf() and withLeader() convert between the two when the leader has no row. An accepted drop
 * takes its undo from putBackOnRefusal(), changes _order, sends, and hands the new order to
 * LineupModel. The undo must come before the change because it copies _order as it stands.
 */
#include "game/roster/lineup/order_editor.h"

#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/lineup/battle_order.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "ui/badges.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr float kOrderEditorRowGap = 5;
constexpr double kOrderEditorTipSeconds = 2;
constexpr std::string_view kClosedTip = "该位置未开启！";
// Indexed by Tab, as kTemplates is, so the entries must keep the order of that enum: disciples is
// 0 and xinfa is 1.
constexpr std::array kOrderEditorPages{"pnlBg1", "pnlBg2"};
constexpr std::array kTemplates{"pnlEmbattle", "pnlXinFaCell"};

void showIfPresent(TableViewCell& row, std::string_view name, bool visible) {
    if (Widget* part = row.find(name)) part->setVisible(visible);
}

}  // namespace

// _rowCount reads the member _options, since the parameter has been moved from by then; this
// relies on _options being declared ahead of _rowCount. Both counts are taken once, so a place
// that opens later is not seen by this editor.
OrderEditor::OrderEditor(ViewBase& host, Options options)
    : _host(host),
      _options(std::move(options)),
      _order(model<LineupModel>().order()),
      _openCount(openPlaceCount()),
      _rowCount(editorRowCount() - (_options.leaveLeaderOut ? 1 : 0)),
      _tipLock(*this, "tip", kOrderEditorTipSeconds) {}

void OrderEditor::start() {
    const float pitch = _host.widget(kTemplates[disciples]).getContentSize().height + kOrderEditorRowGap;
    // The last row has no gap after it: with a template 100 high, six rows take 6 * 105 - 5 = 625.
    // leastRows affects this height alone; the list still gets _rowCount rows.
    const float rows = pitch * static_cast<float>(std::max(_rowCount, _options.leastRows)) - kOrderEditorRowGap;
    _host.widget("pnlBG").setHeight(rows + _options.roomBelow);
    // The tab bar counts from 1 and Tab from 0, so the number is translated, not cast.
    _host.child<TabBar>("nodeTitle").setTabs({"道友布阵", "心法布阵"}, guard([this](int tab) {
                                                 showTab(tab == 1 ? disciples : xinfa);
                                             }));
    model<LineupModel>().EVENT_SWAP_ORDER.subscribe(guard([this] { reload(); }));
}

// Replaces the editor's copy with the model's order and refills whichever lists exist, the hidden
// one too, so a change of tab needs no refresh. A list that is not built yet will read _order when
// it is.
void OrderEditor::reload() {
    _host.setVisible(true);
    _order = model<LineupModel>().order();
    for (const Weak<TableViewMove>& list : _lists) {
        if (list) list->reloadData();
    }
}

void OrderEditor::showTab(Tab tab) {
    for (const Tab page : {disciples, xinfa}) _host.widget(kOrderEditorPages[page]).setVisible(page == tab);
    if (Node* titleBar = _host.getUIChild("imgTitleBar")) titleBar->setVisible(tab == disciples);
    if (!_lists[tab]) buildList(tab);
}

void OrderEditor::buildList(Tab tab) {
    Widget& cell = _host.widget(kTemplates[tab]);
    // The xinfa area is a child cell with a drag of its own: dragging the row ends in dropRow(),
    // dragging the area in dropXinFa(). Both get row numbers counted from 1, not battle positions.
    _lists[tab] = TableViewMove::create({
        .parent = &widget(_host.widget(kOrderEditorPages[tab]), "pnlList"),
        .max = _rowCount,
        .cell = &cell,
        .childCell = &widget(cell, "pnlXinfa"),
        .interval = kOrderEditorRowGap,
        .dataCB = guard([this, tab](TableViewCell& row, int number) { fillRow(tab, row, number); }),
        .moveCB = guard([this](const std::vector<TableViewCell*>& rows) { showRanks(rows); }),
        .endedCB = guard([this](int from, int to) { dropRow(from, to); }),
        .childEndedCB = guard([this, tab](int from, int to) { dropXinFa(tab, from, to); }),
    });
}

// From the leader's position onwards a row stands one position further on: with the leader third,
// rows 1 and 2 are positions 1 and 2, and row 3 is position 4. If the order has no leader,
// leaderAt lies past its end and rows within it map to themselves.
BattlePosition OrderEditor::positionOf(int row) const {
    if (!_options.leaveLeaderOut) return BattlePosition(row);
    const auto leader = std::ranges::find(_order, LineupConst::kLeaderGrid, &M_Lineup::OrderEntry::idx);
    const int leaderAt = static_cast<int>(leader - _order.begin()) + 1;
    return BattlePosition(row < leaderAt ? row : row + 1);
}

// Each badge stays with its row number while rows are dragged past it.
void OrderEditor::showRank(TableViewCell& row, int number) const {
    // The aid is told by battle position but the badge by row number: with the leader left out of
    // position 1, row 1 stands for position 2 and still gets badge 1.
    const bool aid = isAidRow(number);
    row.widget("imgRank").setVisible(!aid);
    row.widget("imgYuan").setVisible(aid);
    if (aid) return;
    const char* folder = number == 1 ? "common" : "lineup";
    row.image("imgRank").loadTexture(fmt::format("res/csbimages/{}/lunjian-{:04}.png", folder, 30 + number));
}

void OrderEditor::showRanks(const std::vector<TableViewCell*>& rows) const {
    int number = 0;
    for (TableViewCell* row : rows) showRank(*row, ++number);
}

BattleOrder OrderEditor::rowsOf(const BattleOrder& order) const {
    BattleOrder rows = order;
    if (_options.leaveLeaderOut)
        std::erase_if(rows, [](const auto& entry) { return entry.idx == LineupConst::kLeaderGrid; });
    return rows;
}

// The leader goes back to the index it has in _order, so this must run while _order is still the
// old one. From [A, B, L, C] the rows are A, B, C; with C dragged to the top they are C, A, B, and
// L returns at index 2, giving [C, A, L, B].
BattleOrder OrderEditor::withLeader(BattleOrder rows) const {
    if (!_options.leaveLeaderOut) return rows;
    const auto leader = std::ranges::find(_order, LineupConst::kLeaderGrid, &M_Lineup::OrderEntry::idx);
    if (leader == _order.end()) return rows;
    const auto at = std::min<std::ptrdiff_t>(leader - _order.begin(), std::ssize(rows));
    rows.insert(rows.begin() + at, *leader);
    return rows;
}

void OrderEditor::fillRow(Tab tab, TableViewCell& row, int number) {
    const BattlePosition position = positionOf(number);
    const LineupGrid* grid = fighterAt(_order, position);
    // A position that holds a fighter counts as open whatever _openCount says, so its disciple is
    // not covered by the lock.
    const bool isOpen = grid || position.value() <= _openCount;
    showRank(row, number);
    row.widget("pnlDisciple").setVisible(tab == xinfa ? isOpen : grid != nullptr);
    row.widget("itemNode").setVisible(grid);
    showIfPresent(row, "pnlAdd", isOpen && !grid);
    row.widget("pnlLock").setVisible(!isOpen);
    row.widget("txtLock").setVisible(!grid);
    row.widget("pnlRunning").setVisible(grid);

    const int typeId = grid ? static_cast<int>(_order[indexOf(position)].xinfaType) : 0;
    Widget& area = row.widget("pnlXinfa");
    const Vec2 corner = area.getContentSize().at(anchor::topRight) - Vec2{10, 10};
    // Set before the early return below, so that a row refilled without a fighter also loses the
    // badge it had.
    showRedDian(area, grid && typeId == 0 && model<LineupModel>().isIdleXinfa(), corner);
    if (!grid) return refuseDrag(tab, row, isOpen);
    fillDisciple(tab, row, *grid);
    fillXinFa(row, typeId ? model<XinFaModel>().getXinFaConfInfo(typeId) : nullptr);
    letDrag(tab, row, grid->idx);
}

void OrderEditor::fillDisciple(Tab tab, TableViewCell& row, const LineupGrid& grid) {
    const Item& disciple = model<BagModel>().item(grid.discItemId);
    auto& cell = row.get<ItemCell>("itemNode");
    cell.showGoods(disciple.goodsId);
    cell.setTouchEnabled(tab == xinfa && _options.looseXinFaTab);
    if (tab == xinfa) return;
    if (!_options.caption) return cell.setLv(disciple.discipleData.level);
    row.text("txtName").setString(DiscipleModel::getDiscipleName(disciple.goodsId));
    row.text("txtName").setTextColor(getColorByQuality(disciple.discipleData.quality));
    row.image("ImgQuality").loadTexture(ImgQualityTagNotBlank(model<BagModel>().getGoodsQuality(disciple.goodsId)));
    row.text("txtLvNum").setString(_options.caption(grid, disciple));
}

void OrderEditor::fillXinFa(TableViewCell& row, const XinFaRow* running) {
    Image& icon = row.image("imgXinFa");
    icon.loadTexture(running ? iconMgr::getXinFaIconPath(running->icon) : "res/csbimages/common/lunjian-0067.png");
    icon.setScale(running ? 1 : 0.6F);
    row.text("txtXinfa").setString(running ? running->name : "点击运行心法");
    if (auto* description = row.find<RichText>("txtDesc")) {
        description->setVisible(running);
        if (running) description->setString(running->desc);
    }
}

void OrderEditor::letDrag(Tab tab, TableViewCell& row, GridId gridId) {
    row.rowView().attachment<GridId>() = gridId;
    // The row may have been filled by refuseDrag() before; empty rules lift the lock it put on the
    // xinfa area.
    dragRules(row.widget("pnlXinfa")) = {};
    const bool aidMoves = tab == xinfa && _options.looseXinFaTab;
    row.lock = [this, aidMoves](std::optional<LockQuery> query) {
        return query && query->isBeganTouch && isAidRow(query->myIndex) && !aidMoves;
    };
    row.condition = [this, &row](Widget& dragged) {
        const auto putsLeaderAside = [this](Widget& mover, const Widget& onto) {
            return mover.attachment<GridId>() == LineupConst::kLeaderGrid && isAidRow(onto.getTag());
        };
        // Asked both ways round, because the two rows trade places: neither may the leader be
        // dragged onto the aid's row, nor the row at the aid's place be dragged onto the leader.
        if (!putsLeaderAside(dragged, row.rowView()) && !putsLeaderAside(row.rowView(), dragged)) return true;
        tip("上仙不可以移动到援助的位置");
        return false;
    };
}

void OrderEditor::refuseDrag(Tab tab, TableViewCell& row, bool isOpen) {
    row.condition = nullptr;
    // Returns true in each case, so the row cannot be dragged. On the disciples tab a touch on an
    // open row leads to the picker instead of a tip.
    row.lock = [this, tab, isOpen](std::optional<LockQuery> query) {
        if (isOpen && tab == disciples && query && query->isBeganTouch) {
            pickDisciple(query->myIndex);
        } else {
            tip(isOpen ? "该位置没有道友,不能移动！" : kClosedTip);
        }
        return true;
    };
    dragRules(row.widget("pnlXinfa")).lock = [this, isOpen](std::optional<LockQuery>) {
        tip(isOpen ? "该道友未上阵！" : kClosedTip);
        return true;
    };
}

// Rows fill from the top: the first empty one up to the touched row takes the disciple.
void OrderEditor::pickDisciple(int touched) {
    // With rows 1 and 2 filled and row 5 touched, the search stops at 3; with rows 1 to 4 filled,
    // it stops at 5.
    int number = 1;
    while (number < touched && fighterAt(_order, positionOf(number))) ++number;
    const LineupPlace place = model<LineupModel>().placeOf(_order.at(indexOf(positionOf(number))).idx);
    ViewBase* picker = viewMgr().showUI(pop_lineup_add, {.index = place});
    if (!picker) return;
    // Hidden only once the picker exists, since its close hook is what shows the host again.
    _host.setVisible(false);
    picker->addCloseHook(guard([this] { _host.setVisible(true); }));
}

void OrderEditor::dropRow(int from, int to) {
    if (from == to) return;
    if (_options.exchanges) return exchangeRows(from, to);
    // The request holds battle positions while the edit below uses row numbers: with the leader at
    // position 1, dragging row 3 to row 1 sends 4 to 2 but moves entry 3 to 1 in rows.
    M_Lineup::MoveRequest move{.srcIdx = positionOf(from), .dstIdx = positionOf(to)};
    if (_options.leaveLeaderOut) move.ignoreLeader = true;
    Callback<> putBack = putBackOnRefusal();
    BattleOrder rows = rowsOf(_order);
    moveEntry(rows, BattlePosition(from), BattlePosition(to));
    _order = withLeader(std::move(rows));
    ctrl<LineupCtrl>().swapOrder(move, putBack);
    model<LineupModel>().setChangeEmbtlOrder({.embtlOrder = _order});
}

// The rows that the drag passed stay where they were. The leader may no more be exchanged onto the aid's position
// than be moved there, however the rows were dragged past one another on the way.
void OrderEditor::exchangeRows(int from, int to) {
    BattleOrder rows = rowsOf(_order);
    const auto isLeader = [&rows](int row) {
        return rows.at(indexOf(BattlePosition(row))).idx == LineupConst::kLeaderGrid;
    };
    if ((isAidRow(to) && isLeader(from)) || (isAidRow(from) && isLeader(to))) {
        tip("上仙不可以移动到援助的位置");
        // The list has already been rearranged by the drag although _order has not changed, so it
        // must be filled again.
        return reload();
    }
    std::vector<M_Lineup::MoveRequest> moves = exchangeEntries(rows, BattlePosition(from), BattlePosition(to));
    for (M_Lineup::MoveRequest& move : moves) {
        move.srcIdx = positionOf(move.srcIdx->value());
        move.dstIdx = positionOf(move.dstIdx->value());
        if (_options.leaveLeaderOut) move.ignoreLeader = true;
    }
    Callback<> putBack = putBackOnRefusal();
    _order = withLeader(std::move(rows));
    // The moves share one undo: whichever is refused, the whole order from before the drop comes
    // back.
    for (const M_Lineup::MoveRequest& move : moves) ctrl<LineupCtrl>().swapOrder(move, putBack);
    model<LineupModel>().setChangeEmbtlOrder({.embtlOrder = _order});
}

void OrderEditor::dropXinFa(Tab tab, int from, int to) {
    if (from == to) {
        // A drag that returns to its own row ends here too; isMove() tells it from a tap, and the
        // tap is what opens the choice.
        if (!_lists[tab]->isMove()) viewMgr().showUI(pop_xinfa_select, {.index = positionOf(from)});
        return;
    }
    Callback<> putBack = putBackOnRefusal();
    BattleOrder rows = rowsOf(_order);
    if (_options.exchanges) {
        std::swap(rows.at(indexOf(BattlePosition(from))).xinfaType, rows.at(indexOf(BattlePosition(to))).xinfaType);
        M_Lineup::MoveRequest exchange{.srcIdx = positionOf(from), .dstIdx = positionOf(to)};
        if (_options.leaveLeaderOut) exchange.ignoreLeader = true;
        _order = withLeader(std::move(rows));
        ctrl<LineupCtrl>().swapXinFa(exchange, true, putBack);
        model<LineupModel>().setChangeEmbtlOrder({.embtlOrder = _order});
        return;
    }
    std::vector<M_Lineup::MoveRequest> exchanges = moveXinFa(rows, BattlePosition(from), BattlePosition(to));
    for (M_Lineup::MoveRequest& exchange : exchanges) {
        exchange.srcIdx = positionOf(exchange.srcIdx->value());
        exchange.dstIdx = positionOf(exchange.dstIdx->value());
        if (_options.leaveLeaderOut) exchange.ignoreLeader = true;
    }
    _order = withLeader(std::move(rows));
    for (const M_Lineup::MoveRequest& exchange : exchanges) ctrl<LineupCtrl>().swapXinFa(exchange, false, putBack);
    model<LineupModel>().setChangeEmbtlOrder({.embtlOrder = _order});
}

// A drop is shown before the server answers; a refused one gives the lineup back the order held before it. The
// lineup is put right even when the editor has gone meanwhile.
Callback<> OrderEditor::putBackOnRefusal() {
    // The two guards have different owners: this one drops the reload once the editor is gone,
    // while the outer one hangs on the model and still restores the order. Restoring comes before
    // reloading because reload() reads the order from the model.
    Callback<> reloadHere = guard([this] { reload(); });
    return model<LineupModel>().guard([held = _order, reloadHere] {
        model<LineupModel>().setChangeEmbtlOrder({.embtlOrder = held});
        reloadHere();
    });
}

void OrderEditor::tip(std::string_view text) {
    // One drag can ask for a tip many times over; while the lock holds, further tips are dropped,
    // even those with another text.
    if (!_tipLock.take()) return;
    viewMgr().showTip(text);
}

}  // namespace cloudstep
