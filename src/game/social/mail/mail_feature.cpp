#include "game/base/enter_game.h"
#include "game/social/mail/mail_ctrl.h"
#include "game/social/mail/mail_model.h"
#include "game/social/mail/mail_reddots.h"
#include "game/social/mail/mail_windows.h"
#include "game/stores/open/open_model.h"

namespace cloudstep {

void installMail() {
    registerCtrl<MailCtrl>("mail");
    service<OpenFacts>().hasMailRewards = [] { return model<MailModel>().hasRewards(); };
    installMailRedDots();
    addLoad({.name = "mail", .rank = 100}, [] {
        ctrl<MailCtrl>().getMails(MailType::ATTACH);
        ctrl<MailCtrl>().getMails(MailType::LETTER);
    });
}

}  // namespace cloudstep
