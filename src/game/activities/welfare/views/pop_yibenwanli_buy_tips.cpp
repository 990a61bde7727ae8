// The confirmation of the server-wide welfare's pack, which hands its product to the payment.
#include <fmt/format.h>

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "runtime/log.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kPaintingModel = 203401;

class PopYBWLBuyTips : public View<YbwlBuyArgs> {
    void initWidget() override {
        child<DiscipleFigure>("figure").showModel(kPaintingModel);
        text("txtPrice").setString(fmt::format("{}元", args().price));
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            // A product the list lacks keeps the popup; one whose list is still to come is bought once it has come.
            const RechargeModel& recharge = model<RechargeModel>();
            const bool lacking = recharge.hasChargeConfig() && !recharge.getChargeInfoById(args().chargeId);
            ctrl<RechargeCtrl>().buyCharge({.chargeId = args().chargeId,
                                            .fromUI = "pop_yibenwanli_buy_tips",
                                            .missing = fmt::format("一本万利充值配置缺失:{}", args().chargeId)});
            if (!lacking) close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_yibenwanli_buy_tips, PopYBWLBuyTips, {.desc = "一本万利", .wtype = VC::POPUP})

}  // namespace cloudstep
