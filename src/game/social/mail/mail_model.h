// The player's mail: reward mails, which are gone once claimed, and letters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pb/mail.h"
#include "runtime/model_base.h"

namespace cloudstep {

using Mail = M_Mail::Mail;

struct ClaimedMail {
    MailId mailId;
    int index = 0;  // The row that was pressed.
    std::vector<Goods> attachList;
    std::string title;
};

class MailModel : public ModelBase {
public:
    Event<MailType> EVENT_GET_MAIL;
    Event<Mail> EVENT_ADD_MAIL;
    // With the row that was pressed.
    Event<int> EVENT_DELETE_MAIL;
    // One mail was claimed; or, without data, a claim of all took only some.
    Event<std::optional<ClaimedMail>> EVENT_GET_REWARD;
    Event<> EVENT_GET_ALL_REWARD;
    // The player leaves the attachments for a card screen.
    Event<> EVENT_LEAVE_REWARDS;

    // The newest first.
    std::vector<Mail> getRewrdList() const;
    std::vector<Mail> getMailList(LetterType type) const;
    bool hasRewards() const { return !_rewards.empty(); }
    std::optional<LetterType> getSubType(const MailId& mailId) const;
    static std::string getMailTimeDes(std::int64_t sendTime);
    // The body as rich text. An alliance letter carries what a member wrote, of which only a peer's font runs and
    // emotions stay, as long as a row holds.
    static std::string getContentMarkup(const Mail& mail);

    // Whether to delete letters without asking, for the rest of the run.
    void setSaveDeleteTip(bool skip) { _skipDeleteTip = skip; }
    bool getSaVeDeleteTip() const { return _skipDeleteTip; }

    void setMailData(const M_Mail::MailList& reply, MailType type);
    void setUpData(const Mail& mail);
    // The letters read again once pushes were missed: each not here yet comes in as a pushed one does.
    void readLettersAgain(const M_Mail::MailList& reply);
    void setDeleteMail(const MailId& mailId, int index);
    void setOnRecvAttachment(ClaimedMail claimed);
    // True when some attachments stayed behind, as the card box is full.
    bool onRecvAllAttach(const M_Mail::Attachments& reply);

private:
    std::vector<Mail> _rewards;
    std::vector<Mail> _letters;
    bool _skipDeleteTip = false;
};

}  // namespace cloudstep
