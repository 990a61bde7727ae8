// The exchange of a companion's xinfa for another.
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/views/xinfa_card.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "ui/view.h"
#include "ui/view_action.h"

namespace cloudstep {
namespace {

class SysXinfaChange : public View<XinFaGridArgs> {
    void initWidget() override {
        // A typeId of 0 means the grid comes without a xinfa. pnlUp2 is filled only when there is
        // a config row and the lineup confirms that the grid runs one; otherwise pnlUp1 takes its
        // place.
        const XinFaRow* present = args().typeId ? model<XinFaModel>().getXinFaConfInfo(args().typeId) : nullptr;
        const bool runs = present && model<LineupModel>().isDressXinFa(args().index);
        widget("pnlUp1").setVisible(!runs);
        widget("pnlUp2").setVisible(runs);
        if (runs) fillXinFaCard(widget("pnlUp2"), *present);
        showList(true);
    }

    void initEventFunc() override {
        child<CheckBox>("btnItem1").onEvent(guard([this](bool idleOnly) { showList(idleOnly); }));
        onClick("btnGet", [this] {
            viewMgr().showUI(sys_xinfa_get);
            close();
        });
        // The screen closes on the lineup's change event, not on the tap. A change with xinfaType
        // 0 is a removal and leaves it open.
        addModelEvent(model<LineupModel>().EVENT_CHANGE_XINFA, [this](const M_Lineup::XinFaRequest& change) {
            if (change.xinfaType != 0) close();
        });
    }

    void showList(bool idleOnly) {
        auto& list = child<ListView>("listView");
        list.removeAllItems();
        for (const RunningXinFa& xinfa : model<XinFaModel>().getLearnedXinfa()) {
            const XinFaRow* level = model<XinFaModel>().getXinFaConfInfo(xinfa.typeId);
            // For grid 2, the xinfa running on grid 2 is left out in both modes, one on grid 3 is
            // listed only when idleOnly is off, and idle ones are listed in both.
            if (!level || (xinfa.idx && (idleOnly || xinfa.idx == args().index))) continue;
            Widget& row = list.pushBackClone(widget("pnlItem"));
            fillXinFaChoice(row, *level);
            // The typeId is copied because xinfa belongs to a temporary list that is gone once the
            // loop ends, long before a tap.
            onClick(row, "btnGo", [this, typeId = xinfa.typeId] {
                ctrl<LineupCtrl>().replaceXinFa({.xinfaType = typeId, .idx = args().index});
            });
        }
        runListAction(list, 10);
        widget("imgDes").setVisible(list.getItemCount() == 0);
    }
};

}  // namespace

VIEW_CLASS(sys_xinfa_change, SysXinfaChange, {.desc = "更换心法", .wtype = VC::SYSTEM, .wneed = VC::BOTTON})

}  // namespace cloudstep
