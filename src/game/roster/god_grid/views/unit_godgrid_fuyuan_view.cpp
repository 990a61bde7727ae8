// The god grid's inlay page: the star elements in the bag, and what the chosen one would give in place of the held one.
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Keeps a grid number and at most one chosen element, and redraws the whole page from the model
// after each change. A tap on a cell goes through choose, which refuses an element already worn,
// stores the id and calls build. That refills the list and ends in drawTop, which sets the held
// element's text beside the chosen one's. The button sends the choice through GodGridCtrl and
// forgets it, and the next EVENT_GOD_GRID_UP redraws the page.
constexpr std::string_view kWorn = "此星元已装备，无法再次赋元";

class UnitGodgridFuyuanView : public View<GodGridArgs> {
    void initWidget() override { _grid = std::clamp(args().index, 1, kGodGrids); }

    void initEventFunc() override {
        onClick("btnQD", [this] { inlay(); });
        addModelEvent(model<GodGridModel>().EVENT_GOD_GRID_UP, [this](const GodGridUp& up) {
            // Only an update that carries an item id drops the choice. It goes before build, so
            // the redraw marks no cell as selected.
            if (up.itemId) _chosen.reset();
            build();
        });
    }

    void onEnter() override { build(); }

    void build() {
        auto& list = widget("vmLst1");
        // Cells are gathered first and removed after, so the children are not changed while they
        // are being walked. The visibility test spares a hidden pnlGood.
        std::vector<Node*> drawn;
        for (Node* cell : list.getChildren()) {
            if (cell->getName() == "pnlGood" && cell->isVisible()) drawn.push_back(cell);
        }
        for (Node* cell : drawn) cell->removeFromParent();
        const auto dressed = model<GodGridModel>().getXianyunDressed();
        const Items elements = model<GodGridModel>().sortXianyunBag();
        for (const Item* element : elements) {
            Widget& cell = widget("pnlGood").cloneInto(list);
            cell.setVisible(true);
            const GoodsRow& goods = config<GoodsRow>().at(element->goodsId);
            cell.get<ItemCell>("itemNode").show({element->goodsId, element->count});
            text(cell, "lblName").setString(goods.name);
            text(cell, "lblName").setTextColor(Color::hex(static_cast<int>(GodGridConst::nameColor(goods.quality))));
            cell.get("imgDressed").setVisible(dressed.contains(element->itemId));
            cell.get("imgSeleMask").setVisible(_chosen == element->itemId);
            // The handler keeps the id, not the Item pointer, so a later tap does not rest on a
            // pointer taken at draw time.
            onClick(cell, [this, itemId = element->itemId] { choose(itemId); });
        }
        widget("btnQD").setVisible(!elements.empty());
        widget("txtEmpty").setVisible(elements.empty());
        drawTop();
    }

    void choose(ItemId itemId) {
        if (model<GodGridModel>().getXianyunDressed().contains(itemId)) return viewMgr().showTip(kWorn);
        _chosen = itemId;
        build();
    }

    // Falls back to `otherwise` in two cases: there is no goods id, or the table has no row for
    // it.
    static std::string describe(std::optional<GoodsId> goodsId, std::string_view otherwise) {
        const XianyuanRow* row = goodsId ? config<XianyuanRow>().find(*goodsId) : nullptr;
        return row ? row->desc : std::string(otherwise);
    }

    void drawTop() {
        const GodGridRecord* grid = model<GodGridModel>().getRecord(_grid);
        const GodGridModel& grids = model<GodGridModel>();
        // A grid without a record counts as holding nothing: the empty id tests false and leads to
        // the fallback text.
        const ItemId held = grid ? ItemId(*grid->xianyuan) : ItemId();
        const std::string now =
            describe(held ? grids.getXianyuanIdByItemId(held) : std::nullopt, "暂无装备星元,无属性加成");
        widget("pnlMid").setVisible(!_chosen);
        for (const char* name : {"pnlBefore", "imgArrow", "pnlAfter"}) widget(name).setVisible(_chosen.has_value());
        text("txtDesM").setString(now);
        text("txtDesL").setString(now);
        if (!_chosen) return;
        // The choice may have been inlaid since it was tapped, so that is checked again before a
        // preview is shown.
        text("txtDesR").setString(
            grids.getXianyunDressed().contains(*_chosen)
                ? std::string("已装备此星元")
                : describe(grids.getXianyuanIdByItemId(*_chosen), "暂无可装备星元,无属性加成预览"));
    }

    void inlay() {
        if (!_chosen) return viewMgr().showTip("请选择一个有效星元赋元");
        if (model<GodGridModel>().getXianyunDressed().contains(*_chosen)) return viewMgr().showTip(kWorn);
        // The request takes a list, but this page puts exactly one element in it. With the choice
        // reset straight after, a second tap gets the prompt instead of sending the element again.
        ctrl<GodGridCtrl>().reqFuyuan({.idx = _grid, .itemList = std::vector{*_chosen}});
        _chosen.reset();
    }

    int _grid = 1;
    std::optional<ItemId> _chosen;
};

}  // namespace

VIEW_CLASS(unit_godgrid_fuyuan_view, UnitGodgridFuyuanView, {.desc = "星格赋元"})

}  // namespace cloudstep
