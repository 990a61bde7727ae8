// What the server remembers of one login, so that it can go on where it was after a reconnection.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "net/message.h"

namespace cloudstep::standin {

struct Outgoing {
    MessageId messageId;
    int serial;
    std::string packet;
    // The order in which the mailboxes of the account took it.
    std::uint64_t stamp = 0;
};

struct Mailbox;

// The ids of the requests of one login that were carried out, so that none is carried out twice: a request sent again
// under its id whose answer is no longer kept is refused. The client numbers its requests in a ring and sends one again
// under the id that it had, so an id in the half of the ring behind the newest names a request seen before, or one that
// never arrived, and an id in the half ahead a new one: passing an id forgets the one half a ring behind it. A bit for
// each id, as a role's last answers may be forgotten long before the client comes round again.
class HandledRequests {
public:
    bool has(int serial) const;
    void add(int serial);
    void clear();

private:
    std::vector<bool> _ids;
    int _newest = 0;
};

// What the mailboxes of one account's roles hold together, on every server.
struct AccountMail {
    // Of the pushes, and apart of the answers.
    size_t bytes = 0;
    size_t answerBytes = 0;
    std::uint64_t lastStamp = 0;
    std::vector<Mailbox*> boxes;
};

struct Mailbox {
    // Older pushes and answers are forgotten, also those that a role away from the game was never sent.
    static constexpr size_t kept = 1024;
    // And the roles of one account, one on each server, keep no more together than a few roles keep, but never fewer
    // than these each: a role's bound alone would let one account keep as much as 34 roles in play.
    static constexpr size_t keptByAccount = 4 * kept;
    static constexpr size_t leastKept = 64;
    // And no more bytes of each kind together, the oldest going first whichever role holds it: one answer may hold a
    // whole conversation, while a role's last pushes and answers are some tens of KiB in play, and a reconnection
    // wants only those of the last moments. The answers are bounded apart, as they hold only what the account's own
    // requests caused: the pushes are everybody's lines, and however many others send, they never push out an answer.
    static constexpr size_t keptBytesOfAccount = 1 << 20;

    explicit Mailbox(AccountMail& account) : account(&account) { account.boxes.push_back(this); }
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    // Forgets all for a new login with that token.
    void restart(std::string newToken);
    // Each keeps the last that many of its kind.
    void keepPush(Outgoing push, size_t most);
    // The pushes that a request caused and then its reply; the request counts as handled.
    void keepAnswer(int serial, std::vector<Outgoing> answer, size_t most);
    std::deque<Outgoing> takeUnsent();
    // Sends again the pushes from that one on.
    void resendFrom(std::deque<Outgoing>::const_iterator first);

    AccountMail* account;
    // The token that the login was made with; empty while nobody has logged in, and pushes go nowhere.
    std::string token;
    int lastPushId = 0;
    std::deque<Outgoing> pushes;
    std::deque<Outgoing> unsent;
    // For each request, the pushes it caused and then its reply: a resent request gets the same again.
    std::deque<std::vector<Outgoing>> answers;
    // Which requests were carried out, also once their answers are forgotten.
    HandledRequests handled;
};

}  // namespace cloudstep::standin
