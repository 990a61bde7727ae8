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

    // The token that the login was made with; empty while nobody has logged in, and pushes go nowhere.
    std::string token;
    int lastPushId = 0;
    std::deque<Outgoing> pushes;
    std::deque<Outgoing> unsent;
    // For each request, the pushes it caused and then its reply: a resent request gets the same again.
    std::deque<std::vector<Outgoing>> answers;
};

}  // namespace cloudstep::standin
