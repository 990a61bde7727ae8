// The dispatch slot of a building screen: whether a disciple of the mercenary hall stands in the building and whether
// it is tired; a tap clears the fatigue or opens the building's dispatch.
#include "game/base/windows/juxian_windows.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The building is given by args().speciality, which is read afresh at each tap and redraw and not
// kept in a field.
class UnitJuxianDispatch : public View<DispatchSlotArgs> {
    void initWidget() override {
        // Each event can change what redraw() decides: who is stationed, whether the system is
        // open, and whether a friend's homeland is being visited.
        refreshOn(model<JuXianModel>().EVENT_UPDATA_DISPATCH, model<OpenModel>().EVENT_SYSTEM_OPEN,
                  model<XuanJingModel>().EVENT_VISIT_CHANGED);
    }

    void initEventFunc() override {
        onClick("pnlDispatch", [this] {
            const int speciality = args().speciality;
            // Fatigue goes first, so while the flag is 0 a tap asks to clear it and the dispatch
            // window stays shut.
            if (model<JuXianModel>().getFlag(speciality) == 0) {
                ctrl<JuXiaCtrl>().onSetFlag(speciality);
            } else {
                viewMgr().showUI(pop_juxian_dispatch, {.speciality = speciality});
            }
        });
    }

    void redraw() override {
        const int speciality = args().speciality;
        // isSpeciality() stands first on purpose: for any other number the condition stops there,
        // and hallButton() is not called with it.
        const bool open =
            JuXianConst::isSpeciality(speciality) &&
            model<OpenModel>().systemIsOpen(systemOf(JuXianConst::hallButton(speciality), JuXianConst::kHallWindow));
        Widget& slot = widget("pnlDispatch");
        slot.setVisible(open && !model<XuanJingModel>().getXjFriendTag());
        // A hidden slot keeps its old pictures; they are set again by the redraw that shows it.
        if (!slot.isVisible()) return;
        const JuXianBuilding* building = model<JuXianModel>().getDispatchData(speciality);
        // A building without a record counts as empty, just like a record without a disciple.
        const bool stationed = building && building->discItemId.orElse(ItemId{});
        image("imgDispatchBg")
            .loadTexture(stationed ? "res/csbimages/common/jxg_0054.png" : "res/csbimages/common/jxg_0053.png");
        widget("imgTired").setVisible(model<JuXianModel>().getFlag(speciality) == 0);
    }
};

}  // namespace

VIEW_CLASS(unit_juxian_dispatch, UnitJuxianDispatch, {.desc = "聚仙阁派遣"})

}  // namespace cloudstep
