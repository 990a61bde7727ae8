// Asks before a letter is deleted, and can be told not to ask again until the game restarts.
#include "game/social/mail/mail_ctrl.h"
#include "game/social/mail/mail_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopMailDeleteTip : public View<MailDeleteArgs> {
    void initWidget() override {
        _imgTick = widget("imgTick");
        widget("imgTick").setVisible(model<MailModel>().getSaVeDeleteTip());
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            ctrl<MailCtrl>().deleteMail(args().mailId, args().index);
            close();
        });
        onClick("btnCancel", [this] { close(); });
        onClick("btnNoAsk", [this] {
            const bool skip = !_imgTick->isVisible();
            _imgTick->setVisible(skip);
            model<MailModel>().setSaveDeleteTip(skip);
        });
    }

    Weak<Widget> _imgTick;
};

}  // namespace

VIEW_CLASS(pop_mail_delete_tip, PopMailDeleteTip, {.desc = "删除邮件", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
