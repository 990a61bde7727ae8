// Says that an update is ready, and offers the restart that fetches it.
#include "game/account/login/login_model.h"
#include "game/account/login/notice/notice_windows.h"
#include "ui/app_base.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopNoticeUpdate : public View<NoticeArgs> {
    void initWidget() override {
        // Without content the tip keeps the text of the layout.
        if (!args().data.content.empty()) text("txtTip").setString(args().data.content);
    }

    void initEventFunc() override {
        onClick("btnRestart", [] { app().reboot(); });
        // Puts the restart off; another push of this type opens the window again.
        onClick("btnSure", [this] { close(); });
        addModelEvent(model<LoginModel>().EVENT_NOTICE_PUSHED, [this](int type) {
            // Compares with the constant rather than with its own record, since the controller
            // opens this window for that type alone.
            if (type == NoticeType::SYSTEMUPDADE && viewMgr().findShowPopUI(getConfName()) == this) close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_notice_update, PopNoticeUpdate, {.desc = "更新公告", .wtype = VC::SYS_POPUP})

}  // namespace cloudstep
