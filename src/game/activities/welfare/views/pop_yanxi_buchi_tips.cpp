// The confirmation of a banquet meal made up late, for yuanbao.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Checks the payment through the recharge controller before the claim goes out.
class PopYanxiBuchiTips : public View<LateMealArgs> {
    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            // A true result ends the press here: no claim is sent, and the popup stays until the
            // callback handed over closes it.
            if (ctrl<RechargeCtrl>().isShowChargeTip(kLateMealPrice, "pop_yanxi_buchi_tips",
                                                     guard([this] { close(); }))) {
                return;
            }
            ActivityOperateRequest claim{.actId = args().actId};
            // The meal's sub-id is passed on only when the opener gave one.
            if (args().subId) claim.subId = *args().subId;
            ctrl<ActivityCtrl>().reqOperate(claim);
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_yanxi_buchi_tips, PopYanxiBuchiTips, {.desc = "补吃宴席", .wtype = VC::POPUP})

}  // namespace cloudstep
