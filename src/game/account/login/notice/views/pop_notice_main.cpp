// One announcement. That of a maintenance counts down to it and then closes.
#include "game/account/login/login_model.h"
#include "game/account/login/notice/notice_windows.h"
#include "runtime/server_time.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// One class behind three windows. The type of the record, not the name of the window, decides
// between a countdown and a contact button.
class PopNoticeMain : public View<NoticeArgs> {
    void initWidget() override {
        const NoticeRecord& notice = args().data;
        const std::string_view heading = NoticeTitleImgPath(notice.type);
        widget("pnlHeading").setVisible(!heading.empty());
        if (!heading.empty()) image("imgTitle").loadTexture(heading);
        text("txtNoticeTitle").setString(notice.title);
        child<HTMLLabel>("lblContent").setString(notice.content);

        const bool maintenance = notice.type == NoticeType::MAINTAIN;
        widget("btnContact").setVisible(!maintenance);
        widget("pnlCountdown").setVisible(maintenance);
        if (!maintenance) return;
        // Written once at opening, so the layout's own text does not stand there until the timer's
        // next call.
        showCountdown();
        timerRepeats(1, [this] {
            // Closes below zero, not at it: a rest of 0 is still shown, and the next call, at -1,
            // closes. A dialog opened after the end time closes at the timer's first call.
            if (showCountdown() < 0) close();
        });
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        onClick("btnContact", [this] {
            // Pushed notices are opened without serviceData, and so are listed ones when the list
            // has no KEFU record; the button then does nothing.
            if (args().serviceData) viewMgr().showUI(pop_connect_service, {*args().serviceData});
        });
        addModelEvent(model<LoginModel>().EVENT_NOTICE_PUSHED, [this](int type) { giveWayTo(type); });
    }

    // A pushed maintenance notice replaces this one wherever it is; another kind, the newest one shown.
    void giveWayTo(int type) {
        if (type != args().data.type) return;
        // The event comes before the new window opens, so the window found under this name is
        // still an earlier one, never the newcomer.
        if (type == NoticeType::MAINTAIN || viewMgr().findShowPopUI(getConfName()) == this) close();
    }

    // Returns the same rest that it has just written, so the timer decides on what the player
    // sees.
    std::int64_t showCountdown() {
        const std::int64_t rest = serverTime().diffTime(args().data.endTime);
        text("txtTime").setString(countdownText(rest));
        return rest;
    }
};

}  // namespace

VIEW_CLASS(pop_notice_main, PopNoticeMain, {.desc = "公告", .wtype = VC::POPUP})
VIEW_CLASS(pop_notice_main_system, PopNoticeMain,
           {.desc = "公告", .file = "notice/pop_notice_main", .wtype = VC::POPUP})
VIEW_CLASS(pop_notice_main_maintain, PopNoticeMain,
           {.desc = "公告", .file = "notice/pop_notice_main", .wtype = VC::SYS_POPUP})

}  // namespace cloudstep
