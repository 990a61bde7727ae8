// One rune's row in the rune bag.
#include "game/base/windows/runes_windows.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/runes/views/rune_widgets.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

// Draws one row of the rune bag whenever the list hands it a RuneArgs. Each update fills the row
// from the bag record and replaces the cell's touch handler, so a reused row opens the rune it
// shows now.
class UnitRunesMainCell : public View<> {
    void initWidget() override { _pnlItemView = child<RuneCell>("pnlItemView"); }

    void initEventFunc() override {
        onUpdate<RuneArgs>([this](const RuneArgs& shown) {
            const Item* rune = model<BagModel>().getGoodsInfoByItemId(shown.itemId);
            // A rune that has left the bag leaves the row unchanged.
            if (!rune) return;
            fillRuneRow(getUiNode(), *rune);
            // No slot is passed, so the details popup shows btnSure and hides btnReplace and
            // btnUpgrade.
            _pnlItemView->setTouchHandler(
                guard([shown] { viewMgr().showUI(pop_runes_equipped, {.itemId = shown.itemId}); }));
        });
    }

    Weak<RuneCell> _pnlItemView;
};

}  // namespace

VIEW_CLASS(unit_runes_main_cell, UnitRunesMainCell, {.desc = "符纹条目"})

}  // namespace cloudstep
