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
            const ChargeProduct* product = model<RechargeModel>().getChargeInfoById(args().chargeId);
            if (!product) {
                log4sys.warn("server-wide welfare pack {} is not among the products", args().chargeId);
                return viewMgr().showTip(fmt::format("一本万利充值配置缺失:{}", args().chargeId));
            }
            ctrl<RechargeCtrl>().buyGoods(*product, "pop_yibenwanli_buy_tips");
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_yibenwanli_buy_tips, PopYBWLBuyTips, {.desc = "一本万利", .wtype = VC::POPUP})

}  // namespace cloudstep
