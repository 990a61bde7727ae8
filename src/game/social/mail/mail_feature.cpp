#include "game/core/enter_game.h"
#include "game/social/mail/mail_ctrl.h"
#include "game/social/mail/mail_reddots.h"

namespace cloudstep {

void installMail() {
    registerCtrl<MailCtrl>("mail");
    installMailRedDots();
    addLoad(LoadStep::mail, [] {
        ctrl<MailCtrl>().getMails(MailType::ATTACH);
        ctrl<MailCtrl>().getMails(MailType::LETTER);
    });
}

}  // namespace cloudstep
