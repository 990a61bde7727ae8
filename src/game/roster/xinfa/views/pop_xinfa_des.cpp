// A xinfa's details: its attributes and its levels.
#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/views/xinfa_card.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopXinFaDes : public View<XinFaGridArgs> {
    void initWidget() override {
        fillXinFaCard(getUiNode(), level());
        // The id is 0 for a type that isn't learned, so the level seal appears just for a learned
        // one.
        widget("imgIcon2").setVisible(model<XinFaModel>().getHaveXinFaId(args().typeId) != 0);
        child<RichText>("txtTypeDes").setString(XinFaModel::getXinfaTypeDes(args().typeId));
        // The buttons act on a lineup grid and need its index. fillXinFaChoice opens this popup
        // with a typeId alone, so from a choice list the details come without them.
        widget("pnlButtons").setVisible(static_cast<bool>(args().index));
    }

    void initEventFunc() override {
        onClick("btnDisCharge", [this] {
            // The request names the grid but no xinfaType, which takes the xinfa off instead of
            // swapping it.
            ctrl<LineupCtrl>().replaceXinFa({.idx = args().index}, level().name);
            close();
        });
        onClick("btnChange", [this] {
            viewMgr().showUI(sys_xinfa_change, args());
            close();
        });
        onClick("pnlTouch", [this] { viewMgr().showUI(pop_xinfa_effect, {.typeId = args().typeId}); });
    }

    // The learned level, or the first level of a type not yet learned. The id must have a config
    // row, since at() is used without a check.
    const XinFaRow& level() const { return config<XinFaRow>().at(model<XinFaModel>().getXinFaId(args().typeId)); }
};

}  // namespace

VIEW_CLASS(pop_xinfa_des, PopXinFaDes, {.desc = "心法详情", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
