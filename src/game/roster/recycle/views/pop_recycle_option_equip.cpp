// Whether a rebirth gives chips in place of the piece.
#include "engine/widgets/check_box.h"
#include "game/roster/recycle/recycle_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopRecycleOptionEquip : public View<EquipOptionArgs> {
    void initWidget() override {
        _chk1 = child<CheckBox>("chk1");
        child<CheckBox>("chk1").setSelected(args().debrisFlag);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            // The choice is read from the box at this moment, so no handler follows the ticks and
            // the model learns nothing before the button is pressed.
            model<RecycleModel>().setEquipOption(_chk1->isSelected());
            close();
        });
    }

    // Set in initWidget, which has to run before the button can be pressed.
    Weak<CheckBox> _chk1;
};

}  // namespace

VIEW_CLASS(pop_recycle_option_equip, PopRecycleOptionEquip,
           {.desc = "装备重生选项", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
