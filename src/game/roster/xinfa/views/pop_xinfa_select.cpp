// The choice of a xinfa for a companion.
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/views/xinfa_card.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopXinfaSelect : public View<XinFaSelectArgs> {
    void initWidget() override {
        // The argument is a position in the lineup order. It is turned into the grid's id once,
        // because the comparisons and requests below work with that id.
        _gridId = model<LineupModel>().order().at(indexOf(args().index)).idx;
        child<CheckBox>("btnItem1").onEvent(guard([this](bool hideOthers) { showList(hideOthers); }));
        // The list opens with the xinfa of other grids hidden. Later calls take the check box's
        // own state.
        showList(true);
    }

    void showList(bool hideOthers) {
        auto& list = child<ListView>("listView");
        list.removeAllItems();
        for (const RunningXinFa& xinfa : model<XinFaModel>().getLearnedXinfa()) {
            // An empty idx means that nobody runs the xinfa. If _gridId is 2, idle ones and the
            // one on grid 2 stay, while one on grid 3 is skipped as long as hideOthers is set.
            if (hideOthers && xinfa.idx && xinfa.idx != _gridId) continue;
            const XinFaRow* level = model<XinFaModel>().getXinFaConfInfo(xinfa.typeId);
            if (level) fill(list.pushBackClone(widget("pnlItem")), *level, xinfa.idx == _gridId);
        }
        widget("imgDes").setVisible(list.getItemCount() == 0);
    }

    void fill(Widget& row, const XinFaRow& level, bool runsHere) {
        fillXinFaChoice(row, level);
        row.get("btnGo").setVisible(!runsHere);
        row.get("btnDisCharge").setVisible(runsHere);
        // The handlers keep a reference to the config row, so that row must stay in place while
        // the popup is open.
        onClick(row, "btnGo", [this, &level] {
            LineupCtrl& lineup = ctrl<LineupCtrl>();
            const auto announce = [name = level.name] { viewMgr().showTip(fillText("$1运行成功", name)); };
            // The popup closes straight after sending, so the announcement is guarded by the
            // lineup controller and holds its own copy of the name. Tied to the popup, it could be
            // lost before the reply.
            lineup.replaceXinFa({.xinfaType = level.typeId, .idx = _gridId}, {}, lineup.guard(announce));
            close();
        });
        onClick(row, "btnDisCharge", [this, &level] {
            // A request without a xinfaType takes the present one off.
            ctrl<LineupCtrl>().replaceXinFa({.idx = _gridId}, level.name);
            close();
        });
    }

    GridId _gridId;
};

}  // namespace

VIEW_CLASS(pop_xinfa_select, PopXinfaSelect, {.desc = "选择心法", .wtype = VC::POPUP})

}  // namespace cloudstep
