/*
 * Hooks mail into the main screen, the controller registry, the red dots, the loading at entry and
 * the reading again on resume.
 */
#include "game/base/enter_game.h"
#include "game/social/mail/mail_ctrl.h"
#include "game/social/mail/mail_model.h"
#include "game/social/mail/mail_reddots.h"
#include "game/social/mail/mail_windows.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installMail() {
    addMainButton({.key = "LingJiang", .window = "pop_reward", .text = "领奖", .rank = 70, .shown = [] {
                       return model<MailModel>().hasRewards();
                   }});
    addMainButton({.key = "ChuanShu", .window = "sys_mail", .text = "传书", .strip = MainStrip::more, .rank = 50});
    registerCtrl<MailCtrl>("mail");
    installMailRedDots();
    // Reward mails and letters are fetched by separate requests, since the model replaces one list
    // per reply.
    addLoad({.name = "mail", .rank = 100}, [] {
        ctrl<MailCtrl>().getMails(MailType::ATTACH);
        ctrl<MailCtrl>().getMails(MailType::LETTER);
    });
    addResumeHook({.name = "letters", .rank = 30}, [](LetGo) { ctrl<MailCtrl>().readLettersAgain(); });
}

}  // namespace cloudstep
