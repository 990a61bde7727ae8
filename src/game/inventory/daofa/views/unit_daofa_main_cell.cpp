// One daofa's row in the daofa bag.
#include "game/base/attr/attr.h"
#include "game/base/windows/daofa_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/daofa/views/daofa_widgets.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

std::string cellAttrLine(const AttrPair& attr) {
    return getAttrName(attr.attrType) + ":" + attrValueText(attr.attrType, attr.attrValue);
}

class UnitDaofaMainCell : public View<DaofaArgs> {
    void initEventFunc() override {
        onUpdate<DaofaArgs>([this](const DaofaArgs& shown) {
            // The arguments are replaced before drawing because record() looks the item up by
            // them; the other order would draw the former daofa.
            args() = shown;
            showDaofaRow(getUiNode(), record(), cellAttrLine);
        });
        child<ItemCell>("pnlItemView").setTouchHandler(guard([this] {
            // The record is looked up at the tap, so one handler serves whatever daofa the row
            // shows by then. An item without daofa data opens nothing.
            if (record().daofaData.has()) showAfresh(sys_daofa_info, {.itemId = args().itemId});
        }));
    }

    const Item& record() const { return model<BagModel>().item(args().itemId); }
};

}  // namespace

VIEW_CLASS(unit_daofa_main_cell, UnitDaofaMainCell, {.desc = "道法条目"})

}  // namespace cloudstep
