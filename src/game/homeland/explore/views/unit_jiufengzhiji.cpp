// The drinking game's page: a stranger's challenge to three bouts of finger-guessing, and the bouts left.
#include <fmt/format.h>

#include "game/activities/activity/activity_model.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows how many bouts are left and picks the stranger's words and the visible panels from that
// number. The number comes first from the event's record and then from each result of this event,
// and show redraws everything that depends on it. The bouts themselves are played in the window
// that the button opens.
constexpr GoodsId kStranger{350014};

class UnitJiuFengZhiJi : public View<TanSuoPanelArgs> {
    void initWidget() override {
        image("imagePerson").loadTexture(ActivityModel::getDiscipleIcon(kStranger));
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        // A record without a count leaves _left unset, which show treats differently from zero.
        if (record && record->count.has()) _left = *record->count;
        show();
    }

    void initEventFunc() override {
        onClick("btnHuaQuan", [this] { viewMgr().showUI(pop_jiu_caiquan, {.id = args().eventId}); });
        addModelEvent(model<TanSuoModel>().EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            if (*result.eventId != args().eventId) return;
            // Empty params mean that no bout is left. The number is also written to the model, so
            // that the model agrees with what the page shows.
            _left = result.params->empty() ? 0 : result.params->front();
            model<TanSuoModel>().setJiuLeftNum(args().eventId, *_left);
            show();
        });
    }

    void show() {
        text("txtNum").setString(fmt::format("({}/3)", _left.value_or(0)));
        std::string_view talk = "上仙，你出什么拳都是一样的";
        // The optional is compared as it is: unset equals neither 0 nor 3. An unset number thus
        // prints (0/3) but keeps the default words and pnlDown, and only a real 0 hides pnlDown
        // and shows txtNone. With 1 or 2 left the default words stay too.
        if (_left == 0) talk = "佳酿虽好，切勿贪杯，来日我们再畅快痛饮";
        if (_left == 3) talk = "朋友酒量如何，可否比较一番？";
        child<HTMLLabel>("pnlText/txtTalk").setString(std::string(talk));
        widget("pnlDown").setVisible(_left != 0);
        widget("txtNone").setVisible(_left == 0);
    }

    std::optional<std::int64_t> _left;
};

}  // namespace

VIEW_CLASS(unit_jiufengzhiji, UnitJiuFengZhiJi, {.desc = "酒逢知己"})

}  // namespace cloudstep
