// The choice of a rune to wear in a slot.
#include <algorithm>

#include "engine/widgets/check_box.h"
#include "game/roster/runes/runes_model.h"
#include "game/roster/runes/runes_rules.h"
#include "game/roster/runes/views/rune_widgets.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"

namespace cloudstep {
namespace {

// Offers the runes that can go into one slot of a lineup grid, above them the one worn there now.
// A choice or a removal is sent through LineupCtrl, and the window closes when the lineup model
// reports that a rune was worn. showList() gathers the attributes already taken and the runes that
// pass the filters, and fill() draws each row from both.
class SysRunesChoose : public View<RunesChooseArgs> {
    void initWidget() override {
        // The grid may be missing and the slot may be empty; either way `worn` is null and the top
        // cell is hidden.
        const LineupGrid* grid = model<LineupModel>().getDiscipleDataFormIndex(args().gridId);
        const Item* worn =
            grid ? model<BagModel>().getGoodsInfoByItemId(itemInSlot(grid->runes, args().slot)) : nullptr;
        widget("pnlEquipCell").setVisible(worn);
        if (worn) fillRuneRow(widget("pnlEquipCell"), *worn);

        _runes.create(*this, {.parent = &widget("pnlTableView"), .cell = &widget("pnlCell")},
                      [this](TableViewCell& row, ItemId itemId, int) { fill(row, itemId); });
        _qualities = TabStrip::create(widget("pnlType"), guard([this] { showList(); }));
        // Comes last because it uses the list and the tab strip created above.
        reset();
    }

    void initEventFunc() override {
        addModelEvent(model<LineupModel>().EVENT_GEAR_WORN, [this](Gear worn) {
            // The event serves other gear too, so the kind is checked before closing.
            if (worn == Gear::rune) close();
        });
        child<CheckBox>("chkHiding").onEvent(guard([this] { showList(); }));
        // An empty item id stands for taking the rune off.
        onClick("btnRemove", [this] { wear({}); });
        onClick("btnGo", [] { openRuneDrawing("上仙，加入道盟后可进行绘纹"); });
        addModelEvent(model<RunesModel>().EVENT_REQ_DRAW_RUNE_SUC, [this] { reset(); });
    }

    void reset() {
        // Both filters are put back first, because showList() reads them from the widgets. This
        // also runs after a draw, so earlier filter settings are lost then.
        child<CheckBox>("chkHiding").setSelected(true);
        _qualities->show(1);
        showList();
    }

    void showList() {
        // Must be set before the list, since fill() reads it while rows are drawn.
        _attrsWorn = attrsBesideSlot(args());
        _runes.set(runesForSlot(args(), _qualities->getSelected(), child<CheckBox>("chkHiding").isSelected()));
        widget("pnlNull").setVisible(_runes.empty());
    }

    void fill(TableViewCell& row, ItemId itemId) {
        const Item* rune = model<BagModel>().getGoodsInfoByItemId(itemId);
        if (!rune) return;
        fillRuneRow(row, *rune);
        // One match is enough: with types 3 and 5 in _attrsWorn, a rune of type 5 counts 1, so it
        // shows lblSameTips and loses btnSure.
        const bool clashes = std::count(_attrsWorn.begin(), _attrsWorn.end(), RunesModel::attrOf(*rune).attrType) > 0;
        row.widget("lblSameTips").setVisible(clashes);
        row.widget("btnSure").setVisible(!clashes);
        // Set again at each fill, because a reused row would otherwise still send its former rune.
        row.onClick("btnSure", [this, itemId] { wear(itemId); });
    }

    void wear(ItemId itemId) {
        ctrl<LineupCtrl>().replaceRune({.itemId = itemId, .idx = args().gridId, .equipIdx = args().slot});
    }

    ListOf<ItemId> _runes;
    std::vector<int> _attrsWorn;
    Weak<TabStrip> _qualities;
};

}  // namespace

VIEW_CLASS(sys_runes_choose, SysRunesChoose, {.desc = "选择符纹", .wtype = VC::SYSTEM, .wneed = VC::BOTTON})

}  // namespace cloudstep
