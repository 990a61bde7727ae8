// The stake at risk before a further guess, or the question whether to stop and take it.
#include <fmt/format.h>

#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Half of a whole stake, with its half written out.
std::string half(std::int64_t stake) {
    return stake % 2 == 0 ? fmt::format("{}", stake / 2) : fmt::format("{}.5", stake / 2);
}

class PopBuGuaReward : public View<BuGuaRewardArgs> {
    void initWidget() override { fill(); }

    void fill() {
        const bool stop = args().btnType == 3;
        widget("pnlBuGua").setVisible(!stop);
        widget("txtCancel").setVisible(stop);
        text("txtHaveTrue").setString(fmt::format("共计{}", 2 * args().count));
        text("txtHaveWrong").setString("仅剩" + half(args().count));
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            viewMgr().updateData(sys_tansuo_incident.name, PagesTouch{false});
            args().func();
            close();
        });
        addModelEvent(model<TanSuoModel>().EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            if (*result.eventId != args().id) return;
            ctrl<TanSuoCtrl>().reqExploreInfo();
            fill();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_bugua_reward, PopBuGuaReward, {.desc = "卜卦", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
