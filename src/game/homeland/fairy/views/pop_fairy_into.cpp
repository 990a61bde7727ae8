// A lotus was found in battle: what it is, and how long it takes to ripen in the fairy lotus.
#include "game/base/guide.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows a lotus just gained and counts down the time until it is ripe. The lotus is the one saved
// in XuanJingModel or, failing that, the one in the arguments, and a repeating timer rewrites the
// time left against the server's clock. The button leads to the second tab of the fairy window,
// lotus nurture; a running guide goes there by itself once the lotus is ripe. The saved lotus is
// dropped when the window is destroyed.
void openNurture() {
    viewMgr().closePopView();
    viewMgr().showUI(sys_fairy_main, {.index = 2});
}

class PopFairyInto : public View<FairyIntoArgs> {
    void initWidget() override {
        const auto& pending = model<XuanJingModel>().getSaveFairyData();
        _lotus = pending ? pending : args().data;
        if (_lotus) {
            text("txtName").setString(lotusTitle(*_lotus->seedId, _lotus->level.orElse(1)));
            text("txtExp").setString(numberText(_lotus->exp.orElse(0)));
        }
        Widget& desc = widget("pnlDesc");
        auto& label = desc.add<HTMLLabel>(RichTextParams{
            .text = "<font outline=#000000,2>此乃世间罕物，尽吸日月精华，你我既是有缘，就赐予你们吧</font>",
            .textWidth = desc.getContentSize().width - 10,
            .fontSize = 22,
            .space = 8});
        label.setAnchorPoint({0, 1});
        label.setPosition({10, desc.getContentSize().height - 10});
        tick();
        // The first tick is run directly, so a lotus that is already ripe sets _ripe there and
        // needs no timer. Starting one regardless would run the ripe branch, with its guide step,
        // a second time.
        if (!_ripe) timerRepeats(0, "breedClock", [this] { tick(); });
        guide().checkAppointUiGuide(getConfName());
        RedDotModel& dots = model<RedDotModel>();
        if (const std::optional<RedDotId> dot = dots.getRedDotIdByKey("sys_fairy_main", "imgBtn2")) {
            dots.retainRedDotId(*dot);
        }
    }

    void initEventFunc() override {
        onClick("btnGo", [] { openNurture(); });
        onClick("btnCancel", [this] { close(); });
    }

    void tick() {
        // breedTime is a moment, not a duration: 1000 against a clock of 940 leaves 60. Without a
        // lotus the result is 0, which counts as ripe.
        const std::int64_t left = _lotus ? _lotus->breedTime.orElse(0) - serverTime().getTime() : 0;
        if (left > 0) {
            text("txtTime").setString(lotusCountdown(left));
            return;
        }
        text("txtTime").setString("孕育完成");
        _ripe = true;
        cancelTimer("breedClock");
        if (guide().getIsInGuide()) {
            guide().doGuideCB();
            openNurture();
        }
    }

    // Left in place, the saved lotus would win over the arguments at the next opening.
    void destroy() override { model<XuanJingModel>().setSaveFairyData(std::nullopt); }

    std::optional<M_Nelumbo::Breed> _lotus;
    bool _ripe = false;
};

}  // namespace

VIEW_CLASS(pop_fairy_into, PopFairyInto, {.desc = "神莲降世", .wtype = VC::POPUP})

}  // namespace cloudstep
