// The confirmation of a VIP gift pack's purchase, with its price.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Looks the pack up by the activity and sub-id of its arguments, and sends the same pair when the
// purchase is confirmed.
class PopVipTips : public View<VipGiftArgs> {
    void initWidget() override {
        const ActConfView conf = model<ActivityModel>().getActConfigById(args().actId);
        const ActivityConfRow* row = conf.row(args().subId);
        // Without a configuration row there is neither a price nor a name to confirm, so the popup
        // closes itself.
        if (!row) return close();
        text("txtDesc").setString(
            fillText("确定花费$1元宝购买$2?", numberText(vipGiftPrice(*row).now), row->text("desc")));
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            ctrl<ActivityCtrl>().reqOperate({.actId = args().actId, .subId = args().subId});
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_vip_tips, PopVipTips, {.desc = "购买VIP礼包", .wtype = VC::POPUP})

}  // namespace cloudstep
