// Fetches, claims and deletes mail. `index` is the caller's row, which comes back in the model's event.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"
#include "game/base/reading_again.h"
#include "game/social/mail/mail_model.h"
#include "pb/mail.h"

namespace cloudstep {

class MailCtrl : public Ctrl<MailModel> {
public:
    void init();

    void getMails(MailType type);
    // Reads the letters again, without the spinner, once pushes were missed: a letter of another player is lossy on
    // the way, kept in the letters.
    void readLettersAgain();
    void deleteMail(const MailId& mailId, int index);
    void recvAttachment(const Mail& mail, int index);
    void recvAllAttach();
    // The reply to a claim of all: the gains, and the card box's dialog when some stayed behind.
    void takeAllAttach(const M_Mail::Attachments& reply);
    void reqBattleRecord(const std::string& battleId);

private:
    ReadingAgain _lettersAgain{M_Mail::getMails};
};

}  // namespace cloudstep
