// What the server remembers of one login, so that it can go on where it was after a reconnection.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "net/message.h"

namespace cloudstep::standin {

struct Outgoing {
    MessageId messageId;
    int serial;
    std::string packet;
};

struct Mailbox {
    // Older pushes and answers are forgotten, also those that a role away from the game was never sent.
    static constexpr size_t kept = 1024;
    // And the roles of one account, one on each server, keep no more together than a few roles keep, but never fewer
    // than these each: a role's bound alone would let one account keep as much as 34 roles in play.
    static constexpr size_t keptByAccount = 4 * kept;
    static constexpr size_t leastKept = 64;

    // The token that the login was made with; empty while nobody has logged in, and pushes go nowhere.
    std::string token;
    int lastPushId = 0;
    std::deque<Outgoing> pushes;
    std::deque<Outgoing> unsent;
    // For each request, the pushes it caused and then its reply: a resent request gets the same again.
    std::deque<std::vector<Outgoing>> answers;
};

}  // namespace cloudstep::standin
