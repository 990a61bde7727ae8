#include "game/base/enter_game.h"
#include "game/social/mail/mail_ctrl.h"
#include "game/social/mail/mail_model.h"
#include "game/social/mail/mail_reddots.h"
#include "game/social/mail/mail_windows.h"
#include "game/stores/open/open_model.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installMail() {
    registerCtrl<MailCtrl>("mail");
    service<OpenFacts>().hasMailRewards = [] { return model<MailModel>().hasRewards(); };
    installMailRedDots();
    addWindow<pop_reward>({.desc = "领奖中心", .file = "mail/pop_reward", .wtype = VC::POPUP, .open = VC::TOBIG});
    addWindow<pop_get_reward>({.desc = "领取奖励", .file = "mail/pop_get_reward", .wtype = VC::POPUP, .close = true});
    addLoad(LoadStep::mail, [] {
        ctrl<MailCtrl>().getMails(MailType::ATTACH);
        ctrl<MailCtrl>().getMails(MailType::LETTER);
    });
}

}  // namespace cloudstep
