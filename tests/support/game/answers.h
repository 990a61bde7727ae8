// A request sent as a client that skips its own checks would send it, and the server's answer.
#pragma once

#include <optional>

#include "net/session.h"
#include "platform/lifetime.h"
#include "support/game/game.h"

namespace cloudstep {

// The error code of the server's answer, 0 for an acceptance.
template <class Body, class Reply>
ErrorCode answerTo(Game& game, Request<Body, Reply> message, const Body& body) {
    Owner owner;
    ErrorCode answer = -1;
    session().request(message, body, owner.guard([&answer] { answer = 0; }),
                      owner.guard([&answer](ErrorCode code) { answer = code; }));
    game.awaitReplies();
    return answer;
}

// The server's reply, or nothing when it refused.
template <class Body, class Reply>
std::optional<Reply> replyTo(Game& game, Request<Body, Reply> message, const std::type_identity_t<Body>& body = {}) {
    Owner owner;
    std::optional<Reply> reply;
    session().request(message, body, owner.guard([&reply](const Reply& got) { reply = got; }),
                      owner.guard([](ErrorCode) {}));
    game.awaitReplies();
    return reply;
}

}  // namespace cloudstep
