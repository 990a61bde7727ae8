// The run count and the refill tick of one play; confirming saves the play's whole record and turns it on.
#include <limits>

#include "game/aide/assistant/aide_const.h"
#include "game/aide/assistant/aide_ctrl.h"
#include "game/aide/assistant/aide_windows.h"
#include "game/common/widgets/stepper.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopAideSweepSet : public View<AidePlayArgs> {
    void initWidget() override {
        const int play = args().id;
        const AideConst::PlayTexts* texts = AideConst::textsOf(play);
        const AideScheme record = model<AideModel>().getScheme(play);
        text("lblTitle").setString(std::string(texts ? texts->title : ""));
        text("lblTip").setString(std::string(texts ? texts->desc : ""));
        widget("lblTip").setVisible(texts && !texts->desc.empty());
        Text& refill = text("lblComplementTip");
        refill.setVisible(texts && texts->consume);
        if (texts && texts->consume)
            refill.setString(fillText("自动消耗$1补充$2", texts->consume->item, texts->consume->resource));
        _flag = record.flag;
        // A record with no count, or a count of 0, starts at 1, which is also the lower bound of
        // the stepper.
        _count = record.times > 0 ? *record.times : 1;
        // The legend play shows lblSweepAll in place of the stepper. Its _count is still sent on
        // confirming, with the value read here.
        const bool legend = play == aideId(AideType::Liezhuan);
        widget("pnlSweepNum").setVisible(!legend);
        widget("lblSweepAll").setVisible(legend);
        // Has to come after the refill lines above, since it hides the text they may have shown.
        // With btnFlag hidden the player cannot change _flag, so the record's own value is saved
        // back.
        if (play == aideId(AideType::DMJuanxian)) {
            text("lblSelectText").setString("捐献次数:");
            widget("btnFlag").setVisible(false);
            refill.setVisible(false);
        }
        auto& stepper = child<Stepper>("stepper");
        // The callback keeps _count in step with the stepper, so confirm() reads the member and
        // never asks the widget.
        stepper.start(1, std::numeric_limits<Amount>::max() / 2, guard([this](Amount count) { _count = count; }),
                      _count);
        showFlag();
    }

    void initEventFunc() override {
        onClick("btnFlag", [this] {
            _flag = !_flag;
            showFlag();
        });
        onClick("btnSkeepSet", [this] { confirm(); });
    }

    void showFlag() { widget("imgFlag").setVisible(_flag); }

    // Fields not listed here, such as itemId, go out with their default values. That suits plays
    // that keep only a count and a tick; the wish play, which needs a disciple, has its own
    // window.
    void confirm() {
        M_Role::SchemeData data;
        data.list.push_back({.id = args().id, .open = true, .times = _count, .flag = _flag, .extraData = 0});
        ctrl<AideCtrl>().setScheme(data);
        close();
    }

    Amount _count = 1;
    bool _flag = false;
};

}  // namespace

VIEW_CLASS(pop_aide_sweep_set, PopAideSweepSet, {.desc = "一键助手玩法设置", .wtype = VC::POPUP})

}  // namespace cloudstep
