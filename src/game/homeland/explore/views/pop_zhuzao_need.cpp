// A further forging try, bought for yuanbao once the free ones are spent.
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/homeland/explore/explore_config.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Asks whether to pay for one more try on the event named in the arguments, and sends the request
// if the player agrees. The price is worked out from the event's buyNum on opening, after a
// matching model event and again on confirming, so the charge check uses the current count.
// Cancelling lifts the touch shield of the event screen, and destroy() makes that screen send
// PanelInit to the event's panel.
class PopZhuZaoNeed : public View<ZhuZaoNeedArgs> {
    void initWidget() override { fill(); }

    void fill() {
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().id);
        if (record && record->buyNum.has()) text("txtHaveTrue").setString(forgingPrice(*record->buyNum));
    }

    void initEventFunc() override {
        for (const char* name : {"btnCancel", "btnClose"}) {
            onClick(name, [this] {
                viewMgr().updateData(sys_tansuo_incident.name, PagesTouch{true});
                close();
            });
        }
        onClick("btnSure", [this] {
            const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().id);
            // A missing record or count is priced as purchase 1, where fill() would leave the text
            // alone.
            const Amount price = forgingPrice(record && record->buyNum.has() ? *record->buyNum : 1);
            const bool charge = ctrl<RechargeCtrl>().isShowChargeTip(price, "pop_zhuzao_need", guard([this] {
                                                                         viewMgr().updateData(sys_tansuo_incident.name,
                                                                                              PagesTouch{true});
                                                                         close();
                                                                     }));
            // With the charge tip up nothing is requested and this window stays; the callback
            // given above lifts the shield and closes it.
            if (charge) return;
            ctrl<TanSuoCtrl>().reqOperatePri({.eventId = args().id}, TanSuoConst::swordForging);
            close();
        });
        addModelEvent(model<TanSuoModel>().EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            if (*result.eventId == args().id) fill();
        });
    }

    void destroy() override { viewMgr().updateData(sys_tansuo_incident.name, PagesInit{args().id}); }
};

}  // namespace

VIEW_CLASS(pop_zhuzao_need, PopZhuZaoNeed, {.desc = "铸剑", .wtype = VC::POPUP})

}  // namespace cloudstep
