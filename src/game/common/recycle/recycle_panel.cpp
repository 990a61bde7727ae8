/*
 * Makes the embedded recycle tab through the createTab hook, which must be installed first, or a
 * Fault is thrown.
 */
#include "game/common/recycle/recycle_panel.h"

#include "platform/fault.h"

namespace cloudstep {

RecyclePanel& RecyclePanel::create(Widget& panel, RecycleConst::ItemType kind) {
    const auto& make = service<RecycleHooks>().createTab;
    if (!make) throw Fault("recycling is not installed");
    return make(panel, kind);
}

}  // namespace cloudstep
