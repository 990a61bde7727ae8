// What a function that a VIP level unlocks does.
#include "game/activities/recharge/recharge_windows.h"
#include "game/stores/open/open_config.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills its two texts once from the config row and has no state of its own.
class PopOnekeyupgradeDetails : public View<VipFunctionArgs> {
    void initWidget() override {
        // The id must belong to a row of the table; the store passes ids that it took from such
        // rows.
        const SystemOpenRow& row = config<SystemOpenRow>().at(args().systemId);
        text("txtTitle").setString(row.name);
        text("txtDesc").setString(row.showDesc);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_onekeyupgrade_details, PopOnekeyupgradeDetails, {.desc = "特权说明", .wtype = VC::POPUP})

}  // namespace cloudstep
