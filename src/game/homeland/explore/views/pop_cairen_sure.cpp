// The guess confirmed: whether this one is the person the figure shows.
#include "game/base/quality.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Sends the guess on confirmation and closes without waiting for the answer. While the popup is
// still open, a result for its event makes it request the exploration info and write the question
// again.
class PopCaiRenSure : public View<CaiRenSureArgs> {
    void initWidget() override { ask(); }

    void ask() {
        const std::string colour(getQuality16Color(model<BagModel>().getGoodsQuality(args().roleId)));
        // The label reads markup, so the name is escaped: a < in it would otherwise be taken for
        // the start of a tag. The colour follows the quality of the role's goods id.
        child<HTMLLabel>("pnlDesc/txtDesc")
            .setString(fillStringSlots("<font color=#423730>您是否确定这位正神是</font><font color=%s>%s</font>",
                                       {colour, escapeText(args().name)}));
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            ctrl<TanSuoCtrl>().reqOperatePri({.eventId = args().id, .params = {{args().roleId.value()}}},
                                             TanSuoConst::guess);
            close();
        });
        addModelEvent(model<TanSuoModel>().EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            // A result of another event must not touch this question.
            if (*result.eventId != args().id) return;
            ctrl<TanSuoCtrl>().reqExploreInfo();
            ask();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_cairen_sure, PopCaiRenSure, {.desc = "猜人确认", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
