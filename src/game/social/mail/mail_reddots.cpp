/*
 * Keeps the mail red dots in step with MailModel: the attachment dot is computed afresh from the
 * rewards held, at start-up and after claims, while a new letter raises the dot of its type.
 */
#include "game/social/mail/mail_reddots.h"

#include "game/social/mail/mail_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

void attachRd() {
    redDots().setRedDot(RedDotIdCfg::ATTACH, model<MailModel>().hasRewards());
    redDots().sendUpEvent();
}

void mailRd(LetterType type) {
    // The types count from 1 and the table from 0, so LEAGUE (3) takes entry 2. A type beyond the
    // table raises no dot.
    const auto index = static_cast<size_t>(type) - 1;
    if (index < MailRedDotCfg.size()) redDots().retainRedDotId(MailRedDotCfg[index]);
}

// A new reward mail alone changes no dot here.
void onNewMail(const Mail& mail) {
    if (mail.mailType != MailType::LETTER) return;
    mailRd(mail.subType);
    attachRd();
}

}  // namespace

void installMailRedDots() {
    redDotRules().startUp.add({.name = "attachRd", .rank = 20}, [] { attachRd(); });
    redDotRules().watch([] {
        MailModel& mails = model<MailModel>();
        mails.EVENT_ADD_MAIL.subscribe([](const Mail& mail) { onNewMail(mail); });
        mails.EVENT_GET_REWARD.subscribe([] { attachRd(); });
        mails.EVENT_GET_ALL_REWARD.subscribe([] { attachRd(); });
    });
}

void cleanMailRd(int redId) {
    redDots().cleanRedDotId(redId, true);
}

}  // namespace cloudstep
