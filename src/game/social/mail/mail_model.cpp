/*
 * Keeps reward mails and letters in two lists, in the order they came, and sorts copies of them
 * when a view asks. Each change is made before its event fires, so a listener that reads the model
 * back sees the new state.
 */
#include "game/social/mail/mail_model.h"

#include <algorithm>

#include "game/social/mail/mail_windows.h"
#include "runtime/server_time.h"
#include "ui/components/peer_text.h"

namespace cloudstep {
namespace {

std::vector<Mail> newestFirst(std::vector<Mail> mails) {
    // Negating the time puts the newest first: 10, 30, 20 become 30, 20, 10. Mails of the same
    // time keep their order.
    std::ranges::stable_sort(mails, {}, [](const Mail& mail) { return -mail.sendTime; });
    return mails;
}

auto hasIdMailModel(const MailId& mailId) {
    // Holds the id by reference, so the predicate must not outlive the statement that builds it
    // around a temporary.
    return [&mailId](const Mail& mail) { return *mail.mailId == mailId; };
}

}  // namespace

std::vector<Mail> MailModel::getRewrdList() const {
    return newestFirst(_rewards);
}

std::vector<Mail> MailModel::getMailList(LetterType type) const {
    std::vector<Mail> letters = newestFirst(_letters);
    if (type != LetterType::ALLTYPE) std::erase_if(letters, [type](const Mail& mail) { return mail.subType != type; });
    return letters;
}

// Empty both for an unknown letter and for one without a subtype.
std::optional<LetterType> MailModel::getSubType(const MailId& mailId) const {
    const auto letter = std::ranges::find_if(_letters, hasIdMailModel(mailId));
    if (letter == _letters.end() || !letter->subType.has()) return std::nullopt;
    return *letter->subType;
}

std::string MailModel::getMailTimeDes(std::int64_t sendTime) {
    // Whole units, rounded down: 7300 seconds read as 2小时前, and anything under an hour, even a
    // time slightly ahead of the clock, as 刚刚.
    const std::int64_t age = serverTime().getTime() - sendTime;
    if (age >= kSecondsPerDay) return fmt::format("{}天前", age / kSecondsPerDay);
    if (age >= kSecondsPerHour) return fmt::format("{}小时前", age / kSecondsPerHour);
    return "刚刚";
}

std::string MailModel::getContentMarkup(const Mail& mail) {
    constexpr size_t kLeagueLetterCharacters = 120;
    if (mail.subType.has() && *mail.subType == LetterType::LEAGUE) {
        return peerMarkup(*mail.content, kLeagueLetterCharacters);
    }
    return *mail.content;
}

void MailModel::setMailData(const M_Mail::MailList& reply, MailType type) {
    if (!reply.list.empty()) (type == MailType::ATTACH ? _rewards : _letters) = reply.list;
    EVENT_GET_MAIL.fire(type);
}

void MailModel::setUpData(const Mail& mail) {
    (mail.mailType == MailType::ATTACH ? _rewards : _letters).push_back(mail);
    EVENT_ADD_MAIL.fire(mail);
}

void MailModel::readLettersAgain(const M_Mail::MailList& reply) {
    for (const Mail& mail : reply.list) {
        // Tested against the growing list, so an id that occurs twice in the reply is added once.
        if (mail.mailType == MailType::LETTER && std::ranges::none_of(_letters, hasIdMailModel(mail.mailId)))
            setUpData(mail);
    }
}

void MailModel::setDeleteMail(const MailId& mailId, int index) {
    std::erase_if(_letters, hasIdMailModel(mailId));
    EVENT_DELETE_MAIL.fire(index);
}

void MailModel::setOnRecvAttachment(ClaimedMail claimed) {
    const auto mail = std::ranges::find_if(_rewards, hasIdMailModel(claimed.mailId));
    if (mail != _rewards.end()) {
        // Taken before the erase, which ends the iterator.
        claimed.title = mail->title;
        _rewards.erase(mail);
    }
    EVENT_GET_REWARD.fire(claimed);
}

bool MailModel::onRecvAllAttach(const M_Mail::Attachments& reply) {
    // Equal counts mean that everything was claimed. With five mails held and three ids returned,
    // the three are erased, the event goes out without a row, and true reports the rest.
    if (reply.idList.size() == _rewards.size()) {
        _rewards.clear();
        EVENT_GET_ALL_REWARD.fire();
        return false;
    }
    for (const std::int64_t number : reply.idList)
        std::erase_if(_rewards, hasIdMailModel(MailId(std::to_string(number))));
    EVENT_GET_REWARD.fire(std::nullopt);
    return true;
}

}  // namespace cloudstep
