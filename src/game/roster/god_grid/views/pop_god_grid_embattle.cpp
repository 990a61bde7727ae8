// Which lineup grid each god grid serves: the grids stand fixed and the rows of whom they serve are dragged.
#include "game/base/quality.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "ui/components/table_view_move.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kGodGridEmbattleRowGap = 5;

// The icons are drawn once and stay, while the table's rows can be dragged. A drop changes nothing
// in the model here: it becomes a swap request, and EVENT_UPDATE_DISC later has every row filled
// again through fillRow.
class PopGodgridEmbattle : public View<> {
    void initWidget() override {
        for (int grid = 1; grid <= kGodGrids; ++grid) drawIcon(grid);
        _list = TableViewMove::create({
            .parent = &widget("pnlBg"),
            .max = kGodGrids,
            .cell = &widget("pnlEmbattle"),
            .childCell = &widget(widget("pnlEmbattle"), "pnl"),
            .interval = kGodGridEmbattleRowGap,
            .dataCB = guard([this](TableViewCell& row, int slot) { fillRow(row, slot); }),
            .endedCB = guard([this](int from, int to) { dropped(from, to); }),
        });
    }

    void initEventFunc() override {
        onClick("btnQD", [this] { close(); });
        // A refusal as well as a success: the rows are drawn again from what the grids serve.
        addModelEvent(model<GodGridModel>().EVENT_UPDATE_DISC, [this] {
            if (_list) _list->reloadData();
        });
    }

    void drawIcon(int grid) {
        Widget& icon = widget(fmt::format("pnlIcon{}", grid));
        const GodGridRow* row = GodGridModel::getGodGridList().find(grid);
        text(icon, "lblIconName").setString(row ? row->name : "");
        image(icon, "imgIcon").loadTexture(GodGridConst::image(GodGridConst::grid(grid).Icon));
        // A closed grid keeps its icon and name but turns grey. This is decided by the role's
        // level, the same test that fillRow uses for the lock.
        const bool open = GodGridModel::isXiangeOpen(grid);
        if (!open) text(icon, "lblIconName").setTextColor(Color::hex(0x454545));
        image(icon, "imgIcon").setGray(!open);
        image(icon, "imgIconBg").setGray(!open);
    }

    void fillRow(TableViewCell& row, int slot) {
        row.text("lblRank").setString(std::to_string(slot));
        const GodGridRecord* record = model<GodGridModel>().getRecord(slot);
        // The way to the disciple runs from the god grid's record to the lineup grid it serves,
        // and from there to the item in the bag. If a link is missing, the disciple is null and
        // the row counts as empty.
        const LineupGrid* served = record ? model<LineupModel>().getDiscipleDataFormIndex(record->lineupIdx) : nullptr;
        const Item* disciple =
            served && served->discItemId ? model<BagModel>().getGoodsInfoByItemId(served->discItemId) : nullptr;
        const bool open = GodGridModel::isXiangeOpen(slot);
        // Exactly one of the three panels shows. The disciple comes first, so a grid that serves
        // someone shows them even when it is not open; only an empty row chooses between the lock
        // and the add button.
        row.widget("pnlLock").setVisible(!disciple && !open);
        row.widget("pnlAdd").setVisible(!disciple && open);
        row.widget("pnlDisciple").setVisible(disciple);
        dragRules(row.widget("pnl")).lock = [](std::optional<LockQuery>) { return true; };
        row.condition = [](Widget&) { return true; };
        // The callback outlives this call, so it keeps a plain flag instead of the disciple's
        // pointer. It answers true only for an empty row at the beginning of a touch. _refusalTip
        // merely decides whether the tip appears again; the answer stays true either way.
        row.lock = [this, hasDisciple = disciple != nullptr](std::optional<LockQuery> query) {
            if (hasDisciple || !query || !query->isBeganTouch) return false;
            if (_refusalTip.take()) viewMgr().showTip("仙格未开启");
            return true;
        };
        // The add window needs a place in the lineup, not a god grid. If row 3 serves lineup grid
        // 5, it opens for 5; if no lineup grid is found, the row's own number is used.
        const int place = served ? static_cast<int>(served->idx.value()) : slot;
        onClick(row.widget("pnlAdd"), [place] { viewMgr().showUI(pop_lineup_add, {.index = LineupPlace(place)}); });
        if (disciple) fillDisciple(row, *served, *disciple);
    }

    // Called only once both the lineup grid and the disciple have been found, hence the
    // references.
    static void fillDisciple(TableViewCell& row, const LineupGrid& served, const Item& disciple) {
        // Lineup grid 1 is the player's own role, so its name and quality tag come from RoleModel
        // instead of the goods row. The level and the name's colour still come from the disciple's
        // data.
        const bool leads = served.idx == GridId(1);
        const GoodsRow& goods = config<GoodsRow>().at(disciple.goodsId);
        row.text("txtLvNum").setString(fmt::format("Lv.{}", *disciple.discipleData.level));
        row.text("txtName").setString(leads ? model<RoleModel>().getName() : goods.name);
        row.text("txtName").setTextColor(getColorByQuality(disciple.discipleData.quality));
        row.image("ImgQuality")
            .loadTexture(ImgQualityTagNotBlank(leads ? model<RoleModel>().getRoleQuality() : goods.quality));
        auto& cell = row.get<ItemCell>("itemNode");
        cell.showGoods(disciple.goodsId);
        cell.setTouchEnabled(false);
    }

    void dropped(int from, int to) {
        // A row dropped where it was taken up sends no request. Otherwise the two positions go out
        // unchanged, since row numbers are god grid numbers.
        if (from == to) return;
        ctrl<GodGridCtrl>().swapLineueDisc({.srcIdx = from, .dstIdx = to});
    }

    Weak<TableViewMove> _list;
    PressLock _refusalTip{*this, "refusalTip", 2};
};

}  // namespace

VIEW_CLASS(pop_god_grid_embattle, PopGodgridEmbattle, {.desc = "星格布阵", .wtype = VC::POPUP})

}  // namespace cloudstep
