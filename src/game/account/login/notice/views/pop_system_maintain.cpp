// A badge that floats over the game and counts down to a maintenance. It can be dragged out of the way.
#include "game/account/login/login_model.h"
#include "game/account/login/notice/notice_windows.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopSystemMaintain : public View<NoticeArgs> {
    void initWidget() override {
        _badge = widget("btnMaintain");
        timerRepeats(1, "countdown", [this] { tick(); });
    }

    void initEventFunc() override {
        _badge->onTouch(guard([this](const TouchEvent& touch) { touchBadge(touch); }));
        // A newer maintenance brings a badge of its own.
        addModelEvent(model<LoginModel>().EVENT_NOTICE_PUSHED, [this](int type) {
            if (type == NoticeType::MAINTAIN) viewMgr().closePermanentView(getConfName());
        });
    }

    void tick() {
        const std::int64_t rest = serverTime().diffTime(args().data.endTime);
        text("txtTime").setString(countdownText(rest));
        if (rest > 0) return;
        cancelTimer("countdown");
        log4ui.warn("时间到了");
        _badge->setVisible(false);
    }

    void touchBadge(const TouchEvent& touch) {
        if (touch.began()) _moved = false;
        if (touch.moved()) {
            _moved = true;
            if (Rect(Vec2{}, display().size()).contains(touch.position)) {
                _badge->setPosition(_badge->getParent()->convertToNodeSpace(touch.position));
            }
        }
        if (touch.ended() && !_moved) viewMgr().showUI(pop_notice_main_maintain, {args().data});
    }

    Weak<Widget> _badge;
    bool _moved = false;
};

}  // namespace

VIEW_CLASS(pop_system_maintain, PopSystemMaintain, {.desc = "维护倒计时", .wtype = VC::POPUP, .mask = false})

}  // namespace cloudstep
